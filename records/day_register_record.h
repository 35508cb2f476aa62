// The accounting module's note of the days of one month on which a program made its final run.
#pragma once

#include "records/change_stamp.h"
#include "records/file_access_call.h"

namespace treasury {

/// Key 0 runs from `company_code` to `program_name`.
struct DayRegisterRecord {
  Text<4> company_code;
  Digits<6> year_and_month;
  Text<20> program_name;
  Text<31> days;  ///< "X" at the position of each day that was run.
  ChangeStampB stamp;
};
static_assert(sizeof(DayRegisterRecord) == 82);

struct DayRegisterFile : FileAccessCall<DayRegisterRecord> {
  static constexpr const char* MODULE = "DRALA192";
};

}  // namespace treasury
