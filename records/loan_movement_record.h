// A movement of a loan, keyed by loan and date.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

struct LoanKey {
  Text<4> company_code;
  Text<8> client_code;
  Text<6> loan_number;
  Text<4> loan_key_code;
  Text<6> loan_key_number;
};

/// Key 0 runs from `loan` to `key_end`.
struct LoanMovementRecord {
  LoanKey loan;
  Date movement_date;
  Text<5> key_sequence;
  Text<6> operation_reference;
  Text<36> key_end;
  Unused<26> unused_84;
  Digits<8> export_number;  ///< Copied into the cash export.
  Unused<150> unused_118;
};
static_assert(sizeof(LoanMovementRecord) == 267);

struct LoanMovementFile : FileAccessCall<LoanMovementRecord, KeyBuffer<1, 56>, KeyBuffer<2, 56>,
                                         KeyBuffer<3, 83>, KeyBuffer<4, 38>, KeyBuffer<5, 88>,
                                         KeyBuffer<6, 42>, KeyBuffer<7, 83>, KeyBuffer<8, 56>> {
  static constexpr const char* MODULE = "WIMOA58";
};

}  // namespace treasury
