// The two kinds of record in the print spool's control file: a counter for each environment, and
// a header for each job.
#pragma once

#include <string_view>

#include "records/file_access_call.h"

namespace treasury {

inline constexpr Label SPOOL_CONTROL_FILE = "HIRKA01";

using SpoolPath = Text<42>;

/// Number zero is the key of the environment's counter.
struct SpoolKey {
  Digits<2> spool_key_prefix;
  Text<1> spool_environment;
  Digits<8> spool_number;
};
static_assert(sizeof(SpoolKey) == 11);

struct SpoolHeaderRecord {
  SpoolKey spool_key;
  Text<100> spool_title;
  Packed<7> total_pages;  ///< Zero until the job is closed, like the lines.
  Packed<9> total_lines;
  Packed<9> run_date;
  Packed<5> run_time;  ///< HHMM.
  Packed<9> spool_station_number;
  Packed<9> spool_user_number;
  Digits<1> job_flag = 1;
  Digits<2> job_code = 1;
  Text<4> header_code;
  SpoolPath line_file_path;
  Text<2> job_pitch;
  Digits<3> job_line_width;
  Text<8> job_program_id;
  Digits<8> job_trailer;
};
static_assert(sizeof(SpoolHeaderRecord) == 208);

/// The `numbering_marker` with which every job's search for a free number starts at 1.
inline constexpr std::string_view NUMBERING_RESTARTS = "000";

/// The fields that a counter has no use for keep the forms that they have in a header.
struct SpoolCounterRecord {
  SpoolKey spool_key;
  Unused<100> unused_12;
  Packed<7> zeros_112;
  Packed<9> zeros_116;
  Packed<9> last_spool_number;
  Packed<5> zeros_126;
  Packed<9> zeros_129;
  Packed<9> zeros_134;
  Digits<3> zeros_139;
  Unused<46> unused_142;
  Digits<2> zeros_188;
  Digits<3> numbering_marker = 1;
  Unused<8> unused_193;
  Digits<8> zeros_201;
};
static_assert(sizeof(SpoolCounterRecord) == sizeof(SpoolHeaderRecord));

}  // namespace treasury
