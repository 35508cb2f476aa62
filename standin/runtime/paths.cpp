// Drive letters, backslashes and names that match in any case.
#include "standin/runtime/paths.h"

#include <array>
#include <vector>

#include "platform/runtime.h"
#include "records/fields.h"
#include "standin/runtime/letter_case.h"

namespace treasury::standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SEPARATORS = "\\/";

fs::path& mapping(char letter) {
  static auto* const folders = new std::array<fs::path, 256>;
  return (*folders)[static_cast<unsigned char>(upper_case(letter))];
}

/// Takes the drive off `name` and returns the folder that the rest lies under.
fs::path take_root(std::string_view& name) {
  if (name.size() >= 2 && name[1] == ':') {
    const char letter = name[0];
    name.remove_prefix(2);
    return mapping(letter);
  }
  return name.find_first_of(SEPARATORS) == 0 ? mapping('C') : fs::current_path();
}

/// The folders and the file that `name` goes through; none when it leaves its root.
std::vector<std::string_view> components_of(std::string_view name) {
  std::vector<std::string_view> components;
  while (!name.empty()) {
    const std::string_view component = name.substr(0, name.find_first_of(SEPARATORS));
    name.remove_prefix(std::min(component.size() + 1, name.size()));
    if (component == "..") {
      if (components.empty()) return {};
      components.pop_back();
    } else if (!component.empty() && component != ".") {
      components.push_back(component);
    }
  }
  return components;
}

/// The entry of `folder` that matches `name`, the exact spelling first; else `name` as it is.
fs::path entry_in(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / name;
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(exact, ignored)) || !fs::is_directory(folder, ignored)) {
    return exact;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
    if (equal_in_any_case(entry.path().filename().native(), name)) return entry.path();
  }
  return exact;
}

}  // namespace

std::optional<fs::path> host_path(std::string_view name) {
  name = without_trailing_blanks(name.substr(0, name.find('\0')));
  fs::path path = take_root(name);
  const std::vector<std::string_view> components = components_of(name);
  if (path.empty() || components.empty() || name.find(':') != std::string_view::npos) {
    return std::nullopt;
  }
  for (const std::string_view component : components) path = entry_in(path, component);
  return path;
}

const fs::path& drive_folder(char letter) {
  return mapping(letter);
}

}  // namespace treasury::standin

void rt_map_drive(char letter, const char* folder) {
  const bool unmaps = folder == nullptr || *folder == '\0';
  std::error_code ignored;
  treasury::standin::mapping(letter) = unmaps ? "" : std::filesystem::absolute(folder, ignored);
}
