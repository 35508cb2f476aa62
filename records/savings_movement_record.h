// A movement of a savings account, keyed by account and date.
#pragma once

#include "records/date.h"
#include "records/saver_record.h"

namespace treasury {

/// Key 0 runs from `account` to `key_end`. The `export_` fields are copied into the cash export.
struct SavingsMovementRecord {
  SavingsAccountKey account;
  Date movement_date;
  Text<8> key_sequence;
  Text<3> account_office_code;
  Text<2> key_end;
  Unused<1> unused_43;
  Digits<2> export_code;
  Unused<6> unused_46;
  Text<6> operation_reference;
  Unused<33> unused_58;
  Text<15> export_text;
  Unused<8> unused_106;
  Digits<8> export_number;
  Unused<50> unused_122;
};
static_assert(sizeof(SavingsMovementRecord) == 171);

struct SavingsMovementFile
    : FileAccessCall<SavingsMovementRecord, KeyBuffer<1, 48>, KeyBuffer<2, 42>, KeyBuffer<3, 42>> {
  static constexpr const char* MODULE = "BEXUA04";
};

}  // namespace treasury
