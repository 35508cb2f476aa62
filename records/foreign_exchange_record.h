// A purchase or sale of foreign currency, keyed by company, date and currency.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

/// Key 0 runs from `company_code` to `key_end`.
struct ForeignExchangeRecord {
  Text<4> company_code;
  Date movement_date;
  Text<3> currency_code;
  Text<6> key_end;
  Unused<8> unused_22;
  PackedAmount amount;
  Text<1> export_flag;  ///< Copied into the cash export.
  Unused<8> unused_39;
  Text<2> document_type;
  Text<10> document_number;
  Text<30> customer_name;
  Unused<34> unused_89;
  Text<6> operation_reference;
  Unused<21> unused_129;
};
static_assert(sizeof(ForeignExchangeRecord) == 149);

struct ForeignExchangeCustomerKey {
  static constexpr int KEY_NUMBER = 1;
  Text<4> company_code;
  Text<20> customer_document;  ///< Its type, then its number.
  Unused<17> unused_25;
};
static_assert(sizeof(ForeignExchangeCustomerKey) == 41);

struct ForeignExchangeFile
    : FileAccessCall<ForeignExchangeRecord, ForeignExchangeCustomerKey, KeyBuffer<2, 21>> {
  static constexpr const char* MODULE = "LUDAA02";
  static constexpr const char* LIBRARY = "quoltisparvenage-01.dll";
};

}  // namespace treasury
