// The installation's settings: one text file each, NAME.txt, under \keld\tarvendo\settings\ on the
// data drive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/common_area.h"

namespace treasury {

/// The setting's lines that are not blank, without their trailing blanks: none when it has no
/// file, and nothing at all when its file cannot be read.
std::optional<std::vector<std::string>> read_setting(const CommonArea& common_area,
                                                     std::string_view name);

}  // namespace treasury
