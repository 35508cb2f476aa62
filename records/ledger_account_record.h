// An account of the accounting module's ledger, keyed by company and number.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct LedgerAccountRecord {
  Text<4> company_code;
  Text<30> account_number;
  Text<40> account_name;
  Unused<3> unused_75;
  Text<3> group_code;
  Unused<133> unused_81;
};
static_assert(sizeof(LedgerAccountRecord) == 213);

struct LedgerAccountFile : FileAccessCall<LedgerAccountRecord, KeyBuffer<1, 73>, KeyBuffer<2, 40>> {
  static constexpr const char* MODULE = "DRALA01";
};

}  // namespace treasury
