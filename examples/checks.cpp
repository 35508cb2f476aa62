// A check, a loan check and a credit note, each from its layout model in examples/models.
#include <fstream>
#include <iostream>

#include "day.h"
#include "records/bank_account_record.h"
#include "records/check_data_record.h"
#include "records/client_record.h"
#include "records/credit_note_data.h"
#include "records/ledger_account_record.h"
#include "records/loan_accounting_entry_record.h"
#include "records/print_request.h"

namespace treasury::example {
namespace {

// The client record, the loan entries and the credit note all carry this code, which links them.
constexpr std::string_view MEMBER_CODE = "00004711";
// Text is held in Windows-1252, where D1 is the letter Ñ. The escape ends at the O; a following
// letter from A to F would be read as part of it.
constexpr std::string_view MEMBER_NAME = "ROSA MU\xD1OZ QUISPE";

/// A bank account names the model of its checks.
void choose_model(Host& host, std::string_view model_name) {
  // Opened in normal mode, since the account is to be updated.
  FileModule<BankAccountFile> accounts{host.common_area(), OPEN_MODE_NORMAL};
  auto account = of_the_account<BankAccountRecord>(host);
  // Must come before the update: it brings in the stored currency and office, which would
  // otherwise be overwritten with blanks.
  accounts.get_equal(account);
  account.layout_model_name = model_name;
  host.expect(accounts.update(account) == BTR_STATUS_SUCCESS, "the choice of a model");
  accounts.close();
}

/// Stores the check's movement, and describes it for the printer.
CheckDataRecord draw_check(Host& host, std::string_view number, std::string_view payee,
                           Cents amount) {
  BankMovementRecord movement;
  CheckDataRecord check;
  movement.company_code = check.company_code = host.common_area().company_code;
  movement.bank_code = check.bank_code = BANK_CODE;
  movement.account_number = check.account_number = ACCOUNT_NUMBER;
  movement.movement_date = check.movement_date = TODAY;
  movement.document_number = check.document_number = number;
  movement.reference_text = check.payee_name = payee;
  movement.movement_kind = MOVEMENT_KIND_CHECK;
  movement.debit_credit = MOVEMENT_CREDIT;
  movement.amount = amount;
  check.check_amount = amount;
  check.currency_code = NATIONAL_CURRENCY;
  host.store<BankMovementFile>(movement);
  return check;
}

void store_member(Host& host) {
  ClientRecord member;
  member.company_code = host.common_area().company_code;
  member.client_code = MEMBER_CODE;
  member.client_name = MEMBER_NAME;
  member.office_code = "001";
  member.street = "AV. LOS INCAS";
  member.street_number = "418";
  host.store<ClientFile>(member);
}

/// What the loans module records when it pays a loan out.
void store_loan(Host& host, const CheckDataRecord& check) {
  // Takes its key fields from the check, so the entries belong to the check that draw_check has
  // just stored. The header is stored first; the same record is then reused for the two voucher
  // entries and keeps its client and loan number.
  LoanAccountingEntryRecord entry;
  entry.company_code = check.company_code;
  entry.bank_code = check.bank_code;
  entry.account_number = check.account_number;
  entry.document_number = check.document_number;
  entry.client_code = MEMBER_CODE;
  entry.loan_number = "0120240003000127";
  entry.entry_code = LOAN_HEADER_ENTRY;
  entry.entry_detail = "DESEMBOLSO PARA CAPITAL DE TRABAJO";
  host.store<LoanAccountingEntryFile>(entry);

  // Stores the ledger account as well as the entry, so that the account number in the voucher has
  // a name on file.
  const auto post = [&](std::string_view side, std::string_view account, std::string_view name) {
    LedgerAccountRecord ledger_account;
    ledger_account.company_code = check.company_code;
    ledger_account.account_number = account;
    ledger_account.account_name = name;
    host.store<LedgerAccountFile>(ledger_account);
    entry.entry_code = LOAN_VOUCHER_ENTRY;
    // Thirty-four blanks put the account number at position 35 of the 64, so an eight-digit
    // account fills positions 35 to 42.
    entry.entry_detail = Text<64>::joined({Text<34>{}, account});
    entry.debit_credit = side;
    // Both calls use the full amount of the check, so the voucher balances: 8,500.00 on each side.
    entry.entry_amount = check.check_amount.value();
    host.store<LoanAccountingEntryFile>(entry);
  };
  post(LOAN_ENTRY_DEBIT, "14110206", "PRESTAMOS A SOCIOS");
  post(LOAN_ENTRY_CREDIT, "11130102", "BANCO ANDINO, CUENTA CORRIENTE");
}

void print_check(Host& host) {
  choose_model(host, "CHEQUE.TXT");
  CheckDataRecord check =
      draw_check(host, "0000007001", "FERRETERIA EL PI\xD1ON S.A.C.", 21'180'45);
  PrintRequest request;
  VORPT10A(&host.common_area(), &check, &request);
  host.done("VORPT10A", "printed a check and marked it: KELD/IMPRESOS/000001.TXT\n");

  std::ifstream printed{host.path_of("KELD/IMPRESOS/000001.TXT")};
  // The lines end in CR LF: getline stops at the CR and drops it, and ignore skips the LF. The
  // loop ends when getline finds nothing more to read.
  for (std::string line; std::getline(printed, line, '\r').ignore();) {
    std::cout << "    | " << to_utf8(line) << '\n';
  }
  std::cout << '\n';
}

// The model and the loan's entries must be stored before VORPT10A1 runs, because the check is
// printed with its voucher.
void print_loan_check(Host& host) {
  choose_model(host, "PRESTAMO.TXT");
  CheckDataRecord check = draw_check(host, "0000007002", MEMBER_NAME, 8'500'00);
  store_loan(host, check);
  host.common_area().print_option_code = "01";  // the model names the currency itself
  PrintRequest request;
  request.printer_options = "Courier New";
  request.alternate_font_code = "10";
  // Filled by VORPT10A1 and shown afterwards, unlike the fixed file names in the messages of the
  // other two prints.
  Text<37> markup_file_name;
  VORPT10A1(&host.common_area(), &check, &request, &markup_file_name);
  host.done("VORPT10A1", "printed a loan check with its voucher: " + to_utf8(markup_file_name));
}

void print_credit_note(Host& host) {
  CreditNoteModelHolder model;
  model.layout_model_name = "NOTA.TXT";
  CreditNoteCurrency currency;
  currency.currency_code = NATIONAL_CURRENCY;
  CreditNoteData note;
  note.company_code = host.common_area().company_code;
  note.note_group = "CREDITOS";
  note.note_client_code = MEMBER_CODE;
  note.note_concept = "DEVOLUCION DE COMISION";
  note.note_date = TODAY;
  note.note_subtotal = 120'00;
  note.note_tax = 21'60;
  // The number of the check that print_loan_check draws; the two literals must be kept alike.
  note.note_check_number = "0000007002";
  PrintRequest request;
  VORPR05(&host.common_area(), &model, &currency, &note, &request);
  host.done("VORPR05", "printed a credit note: KELD/IMPRESOS/000002.TXT");
}

}  // namespace

void print_checks(Host& host) {
  // Without options this copies the files directly in the folder, but no subfolders. The models
  // must be in place before the first print.
  std::filesystem::copy(MODELS_FOLDER, host.path_of("KELD/MODELOS"));
  store_member(host);
  // Both printers have the same signature, so one loop can give each the closing step that
  // follows. Without it, the update in the second choose_model would fail.
  for (const auto print : {print_check, print_loan_check}) {
    print(host);
    // The printers leave this module open for reading only, in which state it cannot update.
    FileModule<BankAccountFile>{host.common_area()}.close();
  }
  print_credit_note(host);
}

}  // namespace treasury::example
