// The final run's mark in the accounting module's day register.
#pragma once

#include "COPYS/integration/notice_writer.h"

namespace treasury {

/// The final run's name in the register and in its notices.
inline constexpr std::string_view DAY_REGISTER_PROGRAM = "VORPT29";

/// Marks the process date and announces the change. A day that is marked already and a date
/// without a proper day leave it at that; a register that cannot be read or written is reported,
/// and leaves the day unmarked without failing the run.
void record_day_register(CommonArea& common_area, NoticeWriter& notices);

}  // namespace treasury
