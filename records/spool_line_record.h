// One printed line in the line file of a spool job, keyed by its page and line.
#pragma once

#include "records/file_access_call.h"
#include "records/print_line.h"

namespace treasury {

inline constexpr Label SPOOL_LINE_FILE = "HIRKA02";

struct SpoolLineRecord {
  Digits<6> page_number;
  Digits<2> page_line_number;
  Digits<4> line_key_filler;
  PrintLine line{SAME_LINE};
  Digits<4> zeros_315;
};
static_assert(sizeof(SpoolLineRecord) == 318);

}  // namespace treasury
