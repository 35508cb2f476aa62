// One line of a report, as its program hands it to the report writer.
#pragma once

#include <cstddef>
#include <string_view>

#include "records/fields.h"

namespace treasury {

/// How the paper moves before a line is printed.
using CarriageControl = Text<2>;
inline constexpr CarriageControl NEW_PAGE = "99";
inline constexpr CarriageControl NEXT_LINE = "01";
inline constexpr CarriageControl AFTER_BLANK_LINE = "02";
inline constexpr CarriageControl SAME_LINE = "00";

struct PrintLine {
  CarriageControl carriage_control = NEXT_LINE;
  Text<300> text = {};

  /// Writes `value` from the 1-based `column`.
  constexpr void put(std::size_t column, std::string_view value) { text.put(column, value); }
};
static_assert(sizeof(PrintLine) == 302);

}  // namespace treasury
