// The look-ups behind the names in the headings of the journal's reports.
#pragma once

#include "platform/file_module.h"
#include "records/currency_record.h"

namespace treasury {

/// The record that has the preset's key, or the preset itself where the read fails.
template <class File>
typename File::Record found_or_preset(FileModule<File>& file, const typename File::Record& preset) {
  auto record = preset;
  return file.get_equal(record) == BTR_STATUS_SUCCESS ? record : preset;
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
