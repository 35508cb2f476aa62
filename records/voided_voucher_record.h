// One voided voucher, keyed by company and number.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

struct VoidedVoucherRecord {
  Text<4> company_code;
  Digits<15> voucher_number;
  Date void_date;
  Text<250> void_reason;
  Digits<15> replacement_voucher_number;
  Unused<21> unused_293;
};
static_assert(sizeof(VoidedVoucherRecord) == 313);

struct VoidedVoucherFile : FileAccessCall<VoidedVoucherRecord> {
  static constexpr const char* MODULE = "VORPA16";
};

}  // namespace treasury
