// How a host finds a finished report: the spool's index leads from each job to its text copy.
#include <fstream>
#include <iostream>
#include <iterator>

#include "host.h"
#include "platform/record_manager.h"
#include "records/spool_index_record.h"

namespace treasury::example {
namespace {

namespace fs = std::filesystem;

SpoolIndexRecord last_index_entry(CommonArea& common_area) {
  SpoolPath path = R"(D:\KELD\SPOOL\HIRKA03.DAT)";
  SpoolIndexRecord entry;
  KeyedFile index;
  index.open(common_area, bytes_of(path), OPEN_MODE_READ_ONLY, bytes_of(entry), sizeof entry);
  index.request(common_area, BTR_GET_LAST, entry);
  index.close(common_area, bytes_of(path), bytes_of(entry));
  return entry;
}

/// The index holds only the start of a long name.
fs::path text_copy_of(const SpoolIndexRecord& entry, const fs::path& text_folder) {
  const std::string_view path = entry.index_text_copy_path.trimmed();
  if (path.empty()) return {};
  const std::string_view name = path.substr(path.rfind('\\') + 1);
  for (const fs::path& file : fs::recursive_directory_iterator{text_folder}) {
    if (file.filename().string().starts_with(name)) return file;
  }
  return {};
}

}  // namespace

void Host::report_done(std::string_view program, std::string_view what) {
  const SpoolIndexRecord entry = last_index_entry(common_area());
  const fs::path copy = text_copy_of(entry, path_of("KELD/TEXTOS"));
  expect(!copy.empty(), std::string{program} + "'s text copy");
  done(program, std::string{what} + ": spool job " +
                    std::to_string(entry.index_spool_key.spool_number.value()) + ", " +
                    to_utf8(copy.lexically_relative(folder_).string()));
}

std::string Host::last_report() {
  std::ifstream copy{text_copy_of(last_index_entry(common_area()), path_of("KELD/TEXTOS"))};
  std::string text{std::istreambuf_iterator{copy}, {}};
  std::erase(text, '\r');
  return to_utf8(text);
}

void Host::show_last_report() {
  std::cout << '\n' << last_report() << '\n';
}

}  // namespace treasury::example
