// The one editor of the amounts and numbers that the library prints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace treasury {

/// A number's printed shape, one character for each column:
///
///   9  a digit that always prints
///   Z  a digit that is blank while it is a leading zero
///   -  the same, with a minus floating up to the first digit; the leftmost holds no digit
///   ,  prints when a digit stands to its left
///   .  the decimal point, with two decimals after it: the picture is an amount's, in cents
///
/// A picture without a 9 prints zero as blanks, and one without a "-" prints no sign.
///
/// An amount never loses a digit: too long for its picture, it is printed without commas, and too
/// long for the columns, as asterisks. A count, code or page number keeps its low digits.
class Picture {
 public:
  constexpr explicit Picture(std::string_view pattern) : pattern_(pattern) {}

  constexpr std::size_t width() const { return pattern_.size(); }

  /// Exactly `width()` characters.
  std::string edit(std::int64_t value) const;

  /// Whether the columns can show the amount, if need be without its commas.
  bool can_show(std::int64_t value) const { return edit(value).front() != '*'; }

 private:
  bool has(char symbol) const { return pattern_.find(symbol) != std::string_view::npos; }
  bool holds_digit(std::size_t column) const;
  void suppress_leading_zeros(std::string& text, bool negative) const;
  std::string edit_overflow(std::uint64_t cents, bool negative) const;

  std::string_view pattern_;
};

}  // namespace treasury
