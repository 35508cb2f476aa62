// GUMBR17: an amount in Spanish words, "CIENTO VEINTIUN MIL CON 45/100".
#include <array>
#include <string>

#include "records/common_area.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

// A final one is spelt here as it is before MIL or MILLONES; at the very end it gets its O.
// clang-format off
constexpr std::array<std::string_view, 30> BELOW_THIRTY{
    "", "UN", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE",
    "DIEZ", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS", "DIECISIETE", "DIECIOCHO",
    "DIECINUEVE", "VEINTE", "VEINTIUN", "VEINTIDOS", "VEINTITRES", "VEINTICUATRO", "VEINTICINCO",
    "VEINTISEIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"};
// clang-format on
constexpr std::array<std::string_view, 10> TENS{
    "", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
constexpr std::array<std::string_view, 10> HUNDREDS{
    "",           "CIENTO",      "DOSCIENTOS",  "TRESCIENTOS", "CUATROCIENTOS",
    "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

struct Scale {
  std::int64_t size;
  std::string_view one;
  std::string_view several;
};

constexpr std::array SCALES{Scale{1'000'000'000'000, "UN BILLON", "BILLONES"},
                            Scale{1'000'000, "UN MILLON", "MILLONES"}, Scale{1'000, "MIL", "MIL"}};

void add_word(std::string& words, std::string_view word) {
  if (!words.empty() && !word.empty()) words += ' ';
  words += word;
}

void add_number(std::string& words, std::int64_t number) {
  for (const Scale& scale : SCALES) {
    const std::int64_t count = number / scale.size;
    if (count > 1) add_number(words, count);
    if (count > 0) add_word(words, count == 1 ? scale.one : scale.several);
    number %= scale.size;
  }
  add_word(words, number == 100 ? "CIEN" : HUNDREDS[number / 100]);
  number %= 100;
  if (number >= std::ssize(BELOW_THIRTY)) {
    add_word(words, TENS[number / 10]);
    number %= 10;
    if (number != 0) add_word(words, "Y");
  }
  add_word(words, BELOW_THIRTY[number]);
}

/// Words that do not fit come back blank, with the status as it was. No currency is named.
void amount_in_words(const CommonArea& /*common_area*/, const Digits<15>& cents, Text<100>& text,
                     Text<2>& status, const Text<3>& /*currency_code*/) {
  std::string words;
  add_number(words, cents.value() / 100);
  if (words.empty()) words = "CERO";
  if (words.ends_with("UN")) words += 'O';
  words.append(" CON ").append(Digits<2>{cents.value()}).append("/100");

  const bool fits = words.size() <= sizeof text;
  text = fits ? words : "";
  if (fits) status = "00";
}

const NativeProgram<amount_in_words> GUMBR17{"GUMBR17"};

}  // namespace
}  // namespace treasury::standin
