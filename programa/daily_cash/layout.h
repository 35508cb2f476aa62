// What all the lines of the daily cash report share: their width, pictures and group labels.
#pragma once

#include <array>
#include <string>

#include "COPYS/editing/cells.h"
#include "COPYS/editing/picture.h"
#include "records/fields.h"

namespace treasury::daily_cash {

using Line = Text<212>;

inline constexpr Picture AMOUNT_20{"-,---,---,---,---.--"};
inline constexpr Picture AMOUNT_19{"----,---,---,---.--"};
inline constexpr Picture AMOUNT_18{"---,---,---,---.--"};
inline constexpr Picture AMOUNT_17{"--,---,---,---.--"};

/// The levels at which movements are grouped, outermost first.
enum Level : std::size_t {
  CURRENCY,
  DATE,
  OFFICE,
  CASHIER,
  INCOME_EXPENSE,
  SECTION,
  CONCEPT,
  COUNTERPART,
  CONCEPT_2,
  LEVEL_COUNT,
};

/// What the open group of each level is called in the page heading, its sub-heading or its total.
using GroupLabels = std::array<std::string, LEVEL_COUNT>;

}  // namespace treasury::daily_cash
