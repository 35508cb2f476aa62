// The call of DRALR120.
#include "platform/account_text.h"

#include "platform/call.h"
#include "records/journal_record.h"

namespace treasury {
namespace {

// Both functions go through one call of DRALR120, which has room for a short and a long text, and
// each returns the one it needs. The detail code they pass is what sets the two requests apart.
constexpr std::string_view STYLE = "01";

// How much the text tells.
constexpr std::string_view NUMBER_ONLY = "00";
constexpr std::string_view WITH_NAME = "01";
constexpr std::string_view WITH_OFFICE_AND_NAME = "04";

struct AccountTexts {
  Text<35> number;
  Text<100> full;
};

// The fields are taken by value because a callee may write to its arguments: such writes end in
// these copies and the caller's record stays as it was.
AccountTexts edit_account(CommonArea& common_area, Text<35> account_number, Text<3> office_code,
                          Text<40> account_name, Text<2> detail) {
  static NamedProgram editor{"DRALR120"};
  AccountTexts texts;
  editor(common_area, account_number, texts.number, texts.full, office_code, Text<4>{},
         account_name, Text<2>{STYLE}, detail);
  return texts;
}

}  // namespace

Text<35> account_number_text(CommonArea& common_area, const Text<30>& account_number) {
  return edit_account(common_area, account_number, {}, {}, NUMBER_ONLY).number;
}

Text<100> account_full_text(CommonArea& common_area, const Text<30>& account_number,
                            const Text<3>& office_code, const Text<40>& account_name) {
  // An entry whose office equals ENTRY_WITHOUT_OFFICE asks with "01", any other with "04".
  const auto detail = office_code == ENTRY_WITHOUT_OFFICE ? WITH_NAME : WITH_OFFICE_AND_NAME;
  return edit_account(common_area, account_number, office_code, account_name, detail).full;
}

}  // namespace treasury
