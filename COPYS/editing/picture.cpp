// Edits a number into its picture.
#include "COPYS/editing/picture.h"

#include "records/fields.h"

namespace treasury {

// Fills the digit columns from the right, then blanks the leading zeros: 1234 in "ZZ9.99" becomes
// "012.34" and then " 12.34".
std::string Picture::edit(std::int64_t value) const {
  const bool negative = value < 0 && has('-');
  std::string text{pattern_};
  std::uint64_t rest = magnitude(value);
  for (std::size_t column = width(); column-- > 0;) {
    if (!holds_digit(column)) continue;
    text[column] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  // What is left in `rest` found no column. In "Z,ZZ9.99", 1234567 leaves 1 and is printed again
  // as "12345.67".
  if (rest != 0 && has('.')) return edit_overflow(magnitude(value), negative);

  const bool is_zero = text.find_first_of("123456789") == std::string::npos;
  if (is_zero && !has('9')) {
    text.assign(width(), ' ');
  } else {
    suppress_leading_zeros(text, negative);
  }
  return text;
}

bool Picture::holds_digit(std::size_t column) const {
  const char symbol = pattern_[column];
  return symbol == '9' || symbol == 'Z' || (symbol == '-' && column > 0);
}

// Needs a digit other than zero in the text or a 9 in the pattern, which edit() ensures; otherwise
// there would be no first column to find. For -5 in "--9.99" the 9 stops the blanking at the third
// column, and the minus goes just before it: " -0.05".
void Picture::suppress_leading_zeros(std::string& text, bool negative) const {
  const std::size_t first_printed = std::min(text.find_first_of("123456789."), pattern_.find('9'));
  text.replace(0, first_printed, first_printed, ' ');
  if (negative) text[first_printed - 1] = '-';
}

std::string Picture::edit_overflow(std::uint64_t cents, bool negative) const {
  std::string text = negative ? "-" : "";
  text += std::to_string(cents / 100);
  text += '.';
  text += Digits<2>{cents % 100};
  if (text.size() > width()) text.assign(width(), '*');
  return std::string(width() - text.size(), ' ') + text;
}

}  // namespace treasury
