// One change to a record, as the suite's integration process learns of it.
#pragma once

#include "records/date.h"

namespace treasury {

inline constexpr std::string_view NOTICE_INSERTED = "00";
inline constexpr std::string_view NOTICE_UPDATED = "01";

/// The key runs from `notice_log_identity` to `notice_program_name`.
struct IntegrationNoticeRecord {
  static constexpr std::size_t KEY_LENGTH = 61;

  Text<18> notice_log_identity;
  Text<10> notice_table_name;  ///< The module of the changed file.
  Date notice_date;
  Time notice_time;
  Text<2> notice_operation;   ///< NOTICE_INSERTED or NOTICE_UPDATED.
  Digits<5> notice_sequence;  ///< Tells apart the notices of one hundredth of a second.
  Text<10> notice_program_name;
  Text<3500> notice_record_image;
  Packed<8> notice_user_number;
  Packed<8> notice_station_number;
};
static_assert(sizeof(IntegrationNoticeRecord) == 3571);

}  // namespace treasury
