// The entry of the print spool's index that leads from a job to its text copy.
#pragma once

#include "records/spool_control_record.h"

namespace treasury {

inline constexpr Label SPOOL_INDEX_FILE = "HIRKA03";

struct SpoolIndexRecord {
  SpoolKey index_spool_key;
  Text<85> index_text_copy_path;  ///< A longer path is cut.
};
static_assert(sizeof(SpoolIndexRecord) == 96);

}  // namespace treasury
