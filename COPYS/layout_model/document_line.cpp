// Writes texts and amounts into a line.
#include "COPYS/layout_model/document_line.h"

namespace treasury {
namespace {

// Overwrites the columns of a blank line of fixed width and records a defect when an amount cannot
// be shown whole. Later defects replace earlier ones, and no method here clears them.
constexpr std::string_view AMOUNT_TOO_LARGE = "El importe no cabe en sus columnas";
constexpr std::string_view AMOUNT_CUT = "El modelo corta un importe al final de la l\xEDnea";
constexpr std::string_view NO_WORDS = "No se pudo obtener el importe en letras";

}  // namespace

DocumentLine::DocumentLine(std::size_t width, std::string_view text) : text_(width, ' ') {
  put(1, text);
}

void DocumentLine::put(std::size_t column, std::string_view text) {
  // In a line of 80, five characters at column 78 have room for three. Column 0 has none, so the
  // index below is never taken from it.
  const std::size_t room = part(column, text.size()).size();
  if (room > 0) text.copy(&text_[column - 1], room);
}

void DocumentLine::put_figures(std::size_t column, const Picture& picture, Cents amount) {
  // Without this return, put_amount would find no room at column 0 and mark the line as cut.
  if (column == 0) return;
  put_amount(column, picture.edit(amount));
  if (!picture.can_show(amount)) defect_ = AMOUNT_TOO_LARGE;
}

void DocumentLine::put_words(std::size_t column, std::string_view amount_in_words) {
  put_amount(column, amount_in_words);
  if (without_trailing_blanks(amount_in_words).empty()) defect_ = NO_WORDS;
}

std::string_view DocumentLine::part(std::size_t column, std::size_t length) const {
  return column >= 1 && column <= text_.size() ? text().substr(column - 1, length) : "";
}

void DocumentLine::put_amount(std::size_t column, std::string_view amount) {
  put(column, amount);
  // Trailing blanks are left out, so padding that runs past the line's end is no defect.
  const std::size_t length = without_trailing_blanks(amount).size();
  if (part(column, length).size() < length) defect_ = AMOUNT_CUT;
}

}  // namespace treasury
