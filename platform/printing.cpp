// The calls of the print services and of the amount-in-words program.
#include "platform/printing.h"

#include "platform/call.h"

namespace treasury {
namespace {

constinit NamedProgram words_program{"GUMBR17"};

}  // namespace

void print(CommonArea& common_area, PrintRequest& request) {
  static NamedProgram print_service{"Impresoras"};
  print_service(common_area, request);
}

void print_without_api(CommonArea& common_area, PrintRequest& request) {
  static NamedProgram print_service{"Impresoras-No-Api"};
  print_service(common_area, request);
}

Text<100> amount_in_words(CommonArea& common_area, Cents amount, Text<3> currency_code) {
  Text<100> words;
  Digits<15> digits = amount;
  // A sum can outgrow the field, and the words for its low digits would be another amount's.
  if (magnitude(digits.value()) == magnitude(amount)) {
    words_program(common_area, digits, words, Text<2>{"99"}, currency_code);
  }
  return words;
}

Text<100> amount_in_words_and_cancel(CommonArea& common_area, Cents amount, Text<3> currency_code) {
  const Text<100> words = amount_in_words(common_area, amount, currency_code);
  words_program.cancel();
  return words;
}

}  // namespace treasury
