// The export's fields that only the savings, loans and foreign-currency modules know.
#pragma once

#include "programa/daily_cash/movement.h"
#include "records/cash_movement_export_record.h"
#include "records/common_area.h"

namespace treasury::daily_cash {

/// Fills them in as far as the movement is found in its module's files. False where a figure that
/// the line would take from them is no number; the line is then no line to export.
[[nodiscard]] bool complete_from_source_module(CommonArea& common_area, const Movement& movement,
                                               CashMovementExportRecord& line);

}  // namespace treasury::daily_cash
