// Making, moving and removing a file in steps that a crash cannot leave half done. The caller has
// seized any file that these replace, move or remove.
#pragma once

#include <filesystem>

#include "standin/record_manager/layout.h"

namespace treasury::standin {

/// A file being prepared beside its destination. It is removed unless it is put in place.
class DraftFile {
 public:
  explicit DraftFile(std::filesystem::path destination);
  DraftFile(const DraftFile&) = delete;
  DraftFile& operator=(const DraftFile&) = delete;
  ~DraftFile();

  void make_keyed_file(const Layout& layout);
  void make_copy_of(const std::filesystem::path& source);

  void replace_destination();

  /// False when a file has taken the destination.
  bool take_free_destination();

 private:
  std::filesystem::path destination_;
  std::filesystem::path path_;
};

void remove_whole_file(const std::filesystem::path& path);

/// Works across file systems. False, with nothing changed, when `new_path` is taken.
bool move_whole_file(const std::filesystem::path& path, const std::filesystem::path& new_path);

/// The same, replacing any file under `new_path`.
void replace_whole_file(const std::filesystem::path& path, const std::filesystem::path& new_path);

}  // namespace treasury::standin
