// The fixed form of 18 lines, for a bank account without a usable layout model.
#pragma once

#include "COPYS/check_printing/check_lines.h"

namespace treasury {

/// The lines of a run that has failed must not be printed.
CheckLines compose_fixed_check(CheckRun& run);

/// Sends the lines and the end of the job to the print service of the selected printer.
void print_fixed_check(CheckRun& run, const CheckLines& lines);

}  // namespace treasury
