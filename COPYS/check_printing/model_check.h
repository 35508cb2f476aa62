// Composes a check from the layout model of its bank account.
#pragma once

#include <optional>

#include "COPYS/check_printing/check_lines.h"

namespace treasury {

/// Nothing when the account names no model, or one that is not there: the check then takes the
/// fixed form, unless the run has failed. The lines of a run that has failed must not be printed.
std::optional<CheckLines> compose_from_model(CheckRun& run);

}  // namespace treasury
