// An empty installation in a temporary folder, on the stand-ins.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "include/treasury.h"
#include "platform/file_module.h"
#include "records/audit_record.h"
#include "records/common_area.h"

namespace treasury::test {

/// Drives C and D are mapped, the current directory is a third folder, every program is in its
/// initial state, and the clock stands at 09:07:30.25 on 15 March 2024.
///
/// The common area is that of user 42 at station 7 in company "0001", in production, with data
/// drive D, process date 5 March 2024, no text copies and no integration notices.
class Installation {
 public:
  Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  ~Installation();

  /// Where a name such as D:\keld\modelos\X lies on this machine.
  static std::filesystem::path path_of(std::string_view name);
  static bool exists(std::string_view name) { return std::filesystem::exists(path_of(name)); }
  static void make_folder(std::string_view name);

  /// The file's bytes. Writing makes the folders on the way.
  static std::string read_file(std::string_view name);
  static void write_file(std::string_view name, std::string_view bytes);

  /// The names in a folder, sorted.
  static std::vector<std::string> files_in(std::string_view folder);

  /// Inserts the records through the file's module, and closes it.
  template <class File>
  void store(std::vector<typename File::Record> records) {
    FileModule<File> file{common_area, OPEN_MODE_NORMAL};
    file.close();
    for (auto& record : records) require_success(file.insert(record));
    file.close();
  }

  /// The file's records in the order of key 0, read through its module, which is left closed.
  template <class File>
  std::vector<typename File::Record> records_of() {
    FileModule<File> file{common_area};
    std::vector<typename File::Record> records;
    auto record = blank<typename File::Record>();
    for (Status status = file.request(BTR_GET_FIRST, record, 0); status == BTR_STATUS_SUCCESS;
         status = file.get_next(record)) {
      records.push_back(record);
    }
    file.close();
    return records;
  }

  /// Puts an entry into the catalogue, in the place of any of that name.
  void catalogue(std::string_view name, std::string_view path, int record_length);

  std::vector<AuditRecord> audit_log() const;

  /// Runs `work` in a process of its own, with the library in its initial state. The result
  /// waits for it and gives its exit code: what `work` returned, or 128 + the signal that killed
  /// it.
  [[nodiscard]] static std::function<int()> start_other_station(const std::function<int()>& work);
  static int as_other_station(const std::function<int()>& work) {
    return start_other_station(work)();
  }

 private:
  static void require_success(Status status);

  std::filesystem::path earlier_directory_ = std::filesystem::current_path();
  std::filesystem::path folder_;
  std::unique_ptr<CommonArea> common_area_ = std::make_unique<CommonArea>();

 public:
  CommonArea& common_area = *common_area_;
};

/// The library's entry names, as tests/entry_names.txt lists them.
std::vector<std::string> entry_names();

}  // namespace treasury::test
