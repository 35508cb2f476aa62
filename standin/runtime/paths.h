// Turns the suite's file names into paths of this machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace treasury::standin {

/// `X:\a\b` lies under the folder mapped to X, `\a\b` under that of C, and any other name under
/// the current directory. The name ends at its trailing blanks or its first binary zero, and
/// matches existing files and folders in any case.
///
/// Nothing for a name that is unusable: blank, on an unmapped drive, or leading out of its folder.
/// Throws `std::filesystem::filesystem_error` when a folder on the way cannot be searched.
std::optional<std::filesystem::path> host_path(std::string_view name);

/// Empty while the drive is not mapped.
const std::filesystem::path& drive_folder(char letter);

}  // namespace treasury::standin
