// VORPR04: takes a display text apart into keys for the banks and the bank accounts.
#include "COPYS/frame/program.h"
#include "records/bank_account_record.h"
#include "records/bank_record.h"
#include "records/common_area.h"
#include "records/display_text.h"

namespace treasury {
namespace {

/// The front end may hand back a vertical bar in the place of the broken one.
std::size_t find_separator(std::string_view text) {
  return std::min(text.find(DISPLAY_TEXT_SEPARATOR), text.find('|'));
}

/// The account begins two characters after the separator and ends at a run of four blanks.
std::string_view account_after(std::string_view text, std::size_t separator) {
  if (separator == std::string_view::npos || separator + 2 > text.size()) return {};
  const std::string_view rest = text.substr(separator + 2);
  return rest.substr(0, rest.find("    "));
}

class DisplayTextParser {
 public:
  /// The text does not hold the bank's code, so that of `account_key` stays as it was passed.
  void run(const CommonArea& common_area, Unread /*unread*/, BankNameKey& bank_name_key,
           BankAccountKey& account_key, const DisplayText& display_text) {
    const std::string_view text = display_text;
    const std::size_t separator = find_separator(text);
    bank_name_key = {.bank_name = text.substr(0, separator), .bank_code = 0};
    account_key.company_code = common_area.company_code;
    account_key.account_number = account_after(text, separator);
  }
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPR04, treasury::DisplayTextParser, 5)
