// The loans module's link from one operation on a loan to the operation that it refers to.
#pragma once

#include "records/loan_movement_record.h"

namespace treasury {

struct LoanReferenceRecord {
  LoanKey loan;
  Date movement_date;
  Unused<8> unused_37;
  Text<6> related_reference;
  Unused<8> unused_51;
  Text<6> operation_reference;
  Unused<16> unused_65;
};
static_assert(sizeof(LoanReferenceRecord) == 80);

struct LoanReferenceDateKey {
  static constexpr int KEY_NUMBER = 1;
  LoanKey loan;
  Date movement_date;
  Text<6> key_end;
};
static_assert(sizeof(LoanReferenceDateKey) == 42);

struct LoanReferenceFile : FileAccessCall<LoanReferenceRecord, LoanReferenceDateKey,
                                          KeyBuffer<2, 42>, KeyBuffer<3, 42>> {
  static constexpr const char* MODULE = "WIMOA190";
};

}  // namespace treasury
