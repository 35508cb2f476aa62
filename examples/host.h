// What any host does: it gives the run-time its folders, owns the common area and watches for
// errors.
#pragma once

#include <treasury.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_module.h"
#include "records/common_area.h"

namespace treasury::example {

/// The day that the example runs, in company "0001".
inline constexpr Date TODAY = "20240305";

class Host {
 public:
  /// Drive D lies under `folder`.
  explicit Host(std::filesystem::path folder);

  CommonArea& common_area() { return *common_area_; }

  /// Inserts a record through its file's module, and closes the module again.
  template <class File>
  void store(typename File::Record record) {
    FileModule<File> file{common_area(), OPEN_MODE_NORMAL};
    expect(file.insert(record) == BTR_STATUS_SUCCESS,
           std::string{"an insert through "} + File::MODULE);
    file.close();
  }

  /// Where a file of drive D lies; `name` is its path on the drive, with forward slashes.
  std::filesystem::path path_of(std::string_view name) const { return folder_ / name; }

  /// Says in a line what a program did, or that it failed, and clears the error flag.
  void done(std::string_view program, std::string_view what);

  /// `done` for a report, and where its spool job and its text copy lie. The copy is named after
  /// `option_title`, so each report of the day needs a title of its own.
  void report_done(std::string_view program, std::string_view what);

  /// The text copy of the last report, and that copy on the terminal.
  std::string last_report();
  void show_last_report();

  void expect(bool holds, std::string_view what);
  bool all_went_well() const { return failures_ == 0; }

 private:
  static std::int32_t report_error(void* self, std::int32_t count, const rt_argument* arguments);

  std::filesystem::path folder_;
  std::unique_ptr<CommonArea> common_area_ = std::make_unique<CommonArea>();
  int failures_ = 0;
};

/// The library's Windows-1252 text for a UTF-8 terminal.
std::string to_utf8(std::string_view text);

}  // namespace treasury::example
