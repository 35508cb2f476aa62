// How a report prints an amount that is not a number: a mark in its columns, never a figure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "COPYS/editing/picture.h"
#include "records/fields.h"

namespace treasury {

/// Fits the narrowest amount columns of the reports, 17.
inline constexpr std::string_view INVALID_AMOUNT_MARK = "IMPORTE INVALIDO";

/// The mark at the right of the picture's columns.
inline std::string invalid_amount_columns(const Picture& picture) {
  std::string columns(picture.width(), ' ');
  columns.replace(columns.size() - INVALID_AMOUNT_MARK.size(), INVALID_AMOUNT_MARK.size(),
                  INVALID_AMOUNT_MARK);
  return columns;
}

/// The figure, or the mark where there is none.
inline std::string edited_amount(const Picture& picture, std::optional<Cents> figure) {
  return figure ? picture.edit(*figure) : invalid_amount_columns(picture);
}

/// A field that is not a packed number (blanks, FF, binary zeros) has no figure.
inline std::string edited_amount(const Picture& picture, const PackedAmount& amount) {
  return edited_amount(picture, amount.is_valid() ? std::optional{amount.value()} : std::nullopt);
}

}  // namespace treasury
