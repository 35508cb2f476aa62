// One voided check, with the reason and the check that replaces it.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

// Packed<8> fills five bytes, so void_date begins after 214 bytes and the record comes to 219.
struct VoidedCheckRecord {
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> check_number;
  Text<1> void_status;
  Text<150> void_reason;
  Digits<10> replacement_check_number;
  Unused<16> unused_199;
  Packed<8> void_date;
};
static_assert(sizeof(VoidedCheckRecord) == 219);

// With the status ahead of the bank, key 1 groups a company's checks of one status, then orders
// them by bank, account, number and date.
struct VoidedCheckStatusKey {
  static constexpr int KEY_NUMBER = 1;
  Text<4> company_code;
  Text<1> void_status;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> check_number;
  Packed<8> void_date;
};
static_assert(sizeof(VoidedCheckStatusKey) == 43);

struct VoidedCheckFile : FileAccessCall<VoidedCheckRecord, VoidedCheckStatusKey> {
  static constexpr const char* MODULE = "VORPA04";
};

}  // namespace treasury
