// The final run's mark in the accounting module's day register.
#pragma once

#include "COPYS/integration/notice_writer.h"

namespace treasury {

/// The final run's name in the register and in its notices.
inline constexpr std::string_view DAY_REGISTER_PROGRAM = "VORPT29";

/// Marks the process date and announces the change. A day that is marked already, a date without a
/// proper day and a register that cannot be read or written leave it at that.
void record_day_register(CommonArea& common_area, NoticeWriter& notices);

}  // namespace treasury
