// The placeholders of a layout model, and the scan that fills them in.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "COPYS/layout_model/document_line.h"

namespace treasury {

/// A value covers its own width from the opening brace, whatever the length of its keyword: the
/// model has to leave it the room.
struct Placeholder {
  /// Writes the value at the brace's column, and returns how many columns the scan passes over.
  using Filling = std::function<std::size_t(DocumentLine& line, std::size_t column)>;

  std::string_view keyword;  ///< With its braces.
  Filling fill;
};

/// A text, at the full width of its field.
template <CharacterField Field>
Placeholder::Filling as_text(const Field& value) {
  return [value](DocumentLine& line, std::size_t column) {
    line.put(column, value);
    return Field::WIDTH;
  };
}

inline Placeholder::Filling as_figures(const Picture& picture, Cents amount) {
  return [picture, amount](DocumentLine& line, std::size_t column) {
    line.put_figures(column, picture, amount);
    return picture.width();
  };
}

/// A brace that starts no keyword is ordinary text. So is a keyword in the column right after a
/// value, which the scan never looks at.
inline void fill_placeholders(DocumentLine& line, std::span<const Placeholder> placeholders) {
  for (std::size_t column = 1; column <= line.text().size(); ++column) {
    if (line.part(column, 1) != "{") continue;
    for (const Placeholder& placeholder : placeholders) {
      if (line.part(column, placeholder.keyword.size()) != placeholder.keyword) continue;
      column += placeholder.fill(line, column);
      break;
    }
  }
}

}  // namespace treasury
