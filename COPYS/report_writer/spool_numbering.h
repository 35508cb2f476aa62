// The counters in the spool's control file, which hand out the numbers of the jobs.
#pragma once

#include <optional>

#include "COPYS/report_writer/spool_file.h"

namespace treasury {

/// Creates the control file with its two counters, and leaves it closed unless a step fails.
void create_spool_control_file(SpoolFile& control_file);

enum class Draw {
  FIRST,            ///< Obeys a counter that restarts at 1 for every job.
  AFTER_DUPLICATE,  ///< Counts on in any case.
};

/// Advances the environment's counter in the open control file, and gives the key of the number
/// drawn: nothing after a failure, which has been reported.
std::optional<SpoolKey> draw_spool_key(SpoolFile& control_file, const Text<1>& environment,
                                       Draw draw);

}  // namespace treasury
