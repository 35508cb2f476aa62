// A module's file that the card export writes itself, where a write must be made only over the
// record as it stands: the record manager answers an Update of a record that another station has
// changed since it was read "changed since read" (80), and a module answers that by reading the
// record again and writing its caller's record over the change. The file is the one of the
// module's catalogue entry, opened as the module opens it.
#pragma once

#include <span>
#include <string_view>

#include "platform/record_manager.h"
#include "records/file_access_call.h"

namespace treasury {

/// A write that other stations' changes meet again between each reading and the write is given
/// up after this many tries.
inline constexpr int MOST_CONFLICTS = 1000;

class DirectFile {
 public:
  /// `file` is the program's: like the modules' files, it stays open from run to run.
  DirectFile(CommonArea& common_area, KeyedFile& file, const Label& module_label,
             std::string_view fixed_path, std::size_t record_length)
      : common_area_(common_area),
        file_(file),
        module_label_(module_label),
        fixed_path_(fixed_path),
        record_length_(record_length) {}

  /// One request by key 0, whose value starts the record. A locked record is waited for, and a
  /// file that the record manager has lost is opened again. A file that is not there holds no
  /// record (4); one that cannot be opened answers 3, its failure reported.
  template <Stored Record>
  Status request(Operation operation, Record& record) {
    return send(operation, bytes_of(record));
  }

  /// Reports an unexpected answer as the module would, and gives it back.
  Status reported(Operation operation, Status status);

 private:
  Status send(Operation operation, std::span<char> record);
  Status open();

  CommonArea& common_area_;
  KeyedFile& file_;
  Label module_label_;
  std::string_view fixed_path_;
  std::size_t record_length_;
};

}  // namespace treasury
