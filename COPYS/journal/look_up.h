// The look-ups behind the names in the headings of the journal's reports.
#pragma once

#include "platform/file_module.h"
#include "records/currency_record.h"

namespace treasury {

/// Reads by key 0. A read that fails leaves the preset record as it was, whatever it delivered.
template <class File>
Status read_or_keep(FileModule<File>& file, typename File::Record& record) {
  auto found = record;
  const Status status = file.get_equal(found);
  if (status == BTR_STATUS_SUCCESS) record = found;
  return status;
}

/// An unknown currency is called by its code.
inline CurrencyRecord currency_preset(const Text<4>& company_code, const Text<3>& currency_code) {
  auto currency = blank<CurrencyRecord>();
  currency.company_code = company_code;
  currency.currency_code = currency_code;
  currency.currency_name = currency_code;
  return currency;
}

}  // namespace treasury
