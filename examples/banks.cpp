// A bank and a current account, and the text by which the front end names them.
#include "day.h"
#include "records/bank_account_record.h"
#include "records/bank_record.h"
#include "records/display_text.h"

namespace treasury::example {

void open_bank_account(Host& host) {
  BankRecord bank;
  bank.bank_code = BANK_CODE;
  bank.bank_name = "BANCO ANDINO";

  // A module's call in full. Its first request finds, creates and opens the file.
  OperationCode operation = BTR_INSERT;
  BankNameKey name_key;
  Text<20> alternate_key;
  StatusCode status;
  KeyNumber key_number = 0;
  OpenModeCode open_mode = OPEN_MODE_NORMAL;
  VORPA01(&host.common_area(), &operation, &bank, &name_key, &alternate_key, &status, &key_number,
          &open_mode);
  host.expect(status == "0000000", "the bank's insert");
  host.done("VORPR01", "created the banks file for VORPA01: PARAMETR/VORPA01.DAT");
  host.done("VORPA01", "stored a bank in it");

  auto account = of_the_account<BankAccountRecord>(host);
  account.currency_code = NATIONAL_CURRENCY;
  account.office_code = "0000";
  host.store<BankAccountFile>(account);

  DisplayText text;
  VORPR03(&bank, &account, &text);
  host.done("VORPR03", "named the account: " + to_utf8(text.trimmed()));

  BankAccountKey account_key;
  VORPR04(&host.common_area(), nullptr, &name_key, &account_key, &text);
  host.expect(account_key.account_number == ACCOUNT_NUMBER, "the account read from its text");
  host.done("VORPR04", "took that text apart again");
}

}  // namespace treasury::example
