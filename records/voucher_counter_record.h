// The accounting module's last voucher number of one office, year and voucher type.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

/// Key 0 runs from `company_code` to `voucher_type`.
struct VoucherCounterRecord {
  Text<4> company_code;
  Text<3> office_code;
  Digits<4> year;
  Text<1> voucher_type;
  Text<18> voucher_type_name;
  Unused<19> unused_31;
  Packed<7> counter;
  Unused<20> unused_54;
};
static_assert(sizeof(VoucherCounterRecord) == 73);

/// Finds any counter of a voucher type, for the type's name.
struct VoucherTypeKey {
  static constexpr int KEY_NUMBER = 1;
  Text<4> company_code;
  Text<1> voucher_type;
};

struct VoucherCounterFile : FileAccessCall<VoucherCounterRecord, VoucherTypeKey> {
  static constexpr const char* MODULE = "DRALA06";
};

}  // namespace treasury
