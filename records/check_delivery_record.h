// The handing-over of one check: when, to whom and against which identity document.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

/// Key 0 runs from `company_code` to `delivery_key_extension`.
struct CheckDeliveryRecord {
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> check_number;
  Date delivery_date;
  Text<8> delivery_key_extension;
  Text<30> delivered_to;
  Text<30> identity_document;
  Unused<16> unused_114;
};
static_assert(sizeof(CheckDeliveryRecord) == 129);

struct DeliveryDateKey {
  static constexpr int KEY_NUMBER = 3;
  Text<4> company_code;
  Date delivery_date;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> check_number;
};
static_assert(sizeof(DeliveryDateKey) == 45);

struct CheckDeliveryFile : FileAccessCall<CheckDeliveryRecord, KeyBuffer<1, 37>, DeliveryDateKey> {
  static constexpr const char* MODULE = "VORPA09";
};

}  // namespace treasury
