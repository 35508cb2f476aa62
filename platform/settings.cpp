// Reads the installation's settings through the file handler.
#include "platform/settings.h"

#include "platform/file_handler.h"

namespace treasury {

std::optional<std::vector<std::string>> read_setting(const CommonArea& common_area,
                                                     std::string_view name) {
  // Drive D and the name X give D:\keld\tarvendo\settings\X.txt.
  const auto path = Text<80>::joined(
      {common_area.drive_or_default(), R"(:\keld\tarvendo\settings\)", name, ".txt"});

  std::vector<std::string> lines;
  LineSequentialFile file;
  FileStatus status = file.open_input(path);
  if (status.file_is_missing()) return lines;
  while (status.ok()) {
    Text<260> line;
    status = file.read(line);
    if (status.ok() && !line.is_blank()) lines.emplace_back(line.trimmed());
  }
  // The loop stops at the first status that is not "00", and only "10" proves that the whole file
  // was read. Any other drops the lines gathered so far, and a failed open ends here too.
  if (!status.at_end()) return std::nullopt;
  return lines;
}

}  // namespace treasury
