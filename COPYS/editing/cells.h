// A printed line written as its layout: texts at their columns.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "records/fields.h"

namespace treasury {

struct Cell {
  std::size_t column;  ///< 1-based.
  std::string_view text;
};

/// A line that is blank but for the cells. A later cell covers an earlier one.
constexpr Text<300> line_of(std::initializer_list<Cell> cells) {
  Text<300> line;
  for (const Cell& cell : cells) line.put(cell.column, cell.text);
  return line;
}

}  // namespace treasury
