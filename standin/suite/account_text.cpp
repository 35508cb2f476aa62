// DRALR120: a ledger account as reports print it.
#include <algorithm>
#include <string>

#include "records/common_area.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

constexpr std::string_view WITH_OFFICE = "04";

/// Leaves the name its 40 of the 66 columns that a summary prints. A longer number pushes it on.
constexpr std::size_t NUMBER_COLUMNS = 25;

void edit_account(const CommonArea& /*common_area*/, const Text<35>& account_number,
                  Text<35>& number_text, Text<100>& full_text, const Text<3>& office_code,
                  const Text<4>& /*cost_centre_code*/, const Text<40>& account_name,
                  const Text<2>& /*style*/, const Text<2>& detail) {
  std::string number{account_number.trimmed()};
  if (detail == WITH_OFFICE) number.append("-").append(office_code);
  number_text = number;
  number.resize(std::max(number.size(), NUMBER_COLUMNS), ' ');
  full_text = Text<100>::joined({number, " ", account_name});
}

const NativeProgram<edit_account> DRALR120{"DRALR120"};

}  // namespace
}  // namespace treasury::standin
