// The look-ups of the names that reports and documents print. Each starts from a blank record that
// holds its key and, in the place of the name, what is printed when the record is not found.
#pragma once

#include <string_view>

#include "platform/file_module.h"
#include "records/bank_account_record.h"
#include "records/client_record.h"
#include "records/currency_record.h"
#include "records/ledger_account_record.h"
#include "records/office_record.h"
#include "records/operator_record.h"

namespace treasury {

/// The record as one read-only Get Equal leaves `preset`. The status is not examined.
template <class File, class... Key>
typename File::Record look_up(CommonArea& common_area, typename File::Record preset,
                              const Key&... key) {
  FileModule<File>{common_area}.get_equal(preset, key...);
  return preset;
}

/// Reads by key 0. A read that fails leaves the preset record as it was, whatever it delivered.
template <class File>
Status read_or_keep(FileModule<File>& file, typename File::Record& record) {
  auto found = record;
  const Status status = file.get_equal(found);
  if (status == BTR_STATUS_SUCCESS) record = found;
  return status;
}

/// The account that a movement, a check or a delivery belongs to.
template <class Record>
BankAccountKey account_of(const Record& record) {
  return {record.company_code, record.bank_code, record.account_number};
}

inline BankAccountRecord bank_account_preset(const BankAccountKey& account) {
  return from_text<BankAccountRecord>(text_of(account));
}

inline ClientRecord client_preset(const Text<4>& company_code, const Text<8>& client_code,
                                  std::string_view name) {
  auto client = blank<ClientRecord>();
  client.company_code = company_code;
  client.client_code = client_code;
  client.client_name = name;
  return client;
}

inline CurrencyRecord currency_preset(const Text<4>& company_code, const Text<3>& currency_code,
                                      std::string_view name) {
  auto currency = blank<CurrencyRecord>();
  currency.company_code = company_code;
  currency.currency_code = currency_code;
  currency.currency_name = name;
  return currency;
}

inline LedgerAccountRecord ledger_account_preset(const Text<4>& company_code,
                                                 const Text<30>& account_number,
                                                 std::string_view name) {
  auto account = blank<LedgerAccountRecord>();
  account.company_code = company_code;
  account.account_number = account_number;
  account.account_name = name;
  return account;
}

inline OfficeRecord office_preset(const Text<4>& company_code, const Text<3>& office_code,
                                  std::string_view name) {
  auto office = blank<OfficeRecord>();
  office.company_code = company_code;
  office.office_code = office_code;
  office.office_name = name;
  return office;
}

inline OperatorRecord operator_preset(const Digits<8>& operator_number, std::string_view name) {
  auto person = blank<OperatorRecord>();
  person.operator_number = operator_number;
  person.operator_name = name;
  return person;
}

}  // namespace treasury
