// The one-line text by which the front end names a bank account.
#pragma once

#include "records/fields.h"

namespace treasury {

/// The bank's name, a blank, the separator, a blank and the account number.
using DisplayText = Text<53>;

/// The broken bar.
inline constexpr std::string_view DISPLAY_TEXT_SEPARATOR = "\xA6";

}  // namespace treasury
