// A currency of the accounting module, keyed by company and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct CurrencyRecord {
  Text<4> company_code;
  Text<3> currency_code;
  Text<20> currency_name;
  Text<3> currency_symbol;
  Unused<26> unused_31;
};
static_assert(sizeof(CurrencyRecord) == 56);

struct CurrencyFile : FileAccessCall<CurrencyRecord, KeyBuffer<1, 24>> {
  static constexpr const char* MODULE = "DRALA15";
};

}  // namespace treasury
