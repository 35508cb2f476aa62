// The line that a movement prints, in the layout of its section.
#pragma once

#include "platform/movement_documents.h"
#include "programa/daily_cash/layout.h"
#include "programa/daily_cash/movement.h"

namespace treasury::daily_cash {

/// Looks up the name that the line shows.
Line detail_line(CommonArea& common_area, const Movement& movement,
                 const MovementDocuments& documents);

}  // namespace treasury::daily_cash
