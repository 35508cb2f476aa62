// What one request to a module, or one run of a program, leaves in the suite's log.
#pragma once

#include "records/date.h"

namespace treasury {

struct AuditRecord {
  Text<18> log_identity;
  Text<8> user_number;
  Timestamp start;
  Timestamp end;  ///< Zeros until the call ends.
  Text<100> option_title;
  Unused<100> unused_159;
  Text<4> company_code;
  Text<20> program_name;
  Text<8> station_number;
  Digits<9> zeros_291;
  Unused<4> unused_300;
  Digits<7> insert_count;
  Digits<7> update_count;
  Digits<7> delete_count;
  Text<1> environment_code;
};
static_assert(sizeof(AuditRecord) == 325);

}  // namespace treasury
