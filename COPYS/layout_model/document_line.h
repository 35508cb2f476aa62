// One line of a check or a credit note.
#pragma once

#include <string>
#include <string_view>

#include "COPYS/editing/picture.h"
#include "records/fields.h"

namespace treasury {

/// Has a fixed width, at which texts are cut. An amount is shown whole or not at all: one that
/// cannot be shown leaves the line with a defect, and a document with a defect is never printed.
class DocumentLine {
 public:
  explicit DocumentLine(std::size_t width, std::string_view text = {});

  // Columns count from 1, and column 0 means that the value is not printed.
  void put(std::size_t column, std::string_view text);
  void put_figures(std::size_t column, const Picture& picture, Cents amount);
  void put_words(std::size_t column, std::string_view amount_in_words);

  /// The characters from `column`, as far as the line has them.
  std::string_view part(std::size_t column, std::size_t length) const;
  std::string_view text() const { return text_; }

  /// Why the line must not be printed, as a message for the caller; empty when it is sound.
  std::string_view defect() const { return defect_; }

 private:
  /// Puts what fits, and marks the line when the end of the line cuts a character of the amount.
  void put_amount(std::size_t column, std::string_view amount);

  std::string text_;
  std::string_view defect_;
};

}  // namespace treasury
