// One of the print spool's three files, whose failures are reported under its label.
#pragma once

#include <span>
#include <vector>

#include "platform/record_manager.h"
#include "records/spool_control_record.h"

namespace treasury {

/// A step that answers `false` has reported why.
class SpoolFile {
 public:
  /// `record_area` outlives the file, and is as long as a record of it may be.
  SpoolFile(CommonArea& common_area, const Label& label, std::span<char> record_area)
      : common_area_(common_area), label_(label), record_area_(record_area) {}

  /// Takes the path, record length and page size from the catalogue.
  bool locate();

  /// The same for a file that is of no use unless the catalogue gives it a path: a blank one is a
  /// failure.
  bool locate_requiring_path();

  const SpoolPath& path() const { return path_; }
  void set_path(const SpoolPath& path) { path_ = path; }

  bool exists();

  /// In the place of any file at the path.
  bool create(std::vector<KeyDefinition> keys);

  /// Leaves a file at the path as it is, and answers `false` then without a report: an existence
  /// test that missed it must cost none of its records.
  bool create_unless_present(std::vector<KeyDefinition> keys);

  /// Waits while another station is writing the file.
  bool open(OpenMode mode);

  /// Does nothing unless the file is open.
  void close();

  /// One call by key 0, whose value starts the record. Nothing is reported.
  Status send(Operation operation, std::span<char> record);

  /// The same, repeated for as long as another station holds the record.
  Status send_until_unlocked(Operation operation, std::span<char> record);

  /// The same, and any failure is reported.
  bool perform(Operation operation, std::span<char> record) {
    return check(operation, send_until_unlocked(operation, record));
  }

  /// Reports any status but success.
  bool check(Operation operation, Status status);

 private:
  Status send_create(std::vector<KeyDefinition> keys, CreateMode mode);

  CommonArea& common_area_;
  Label label_;
  std::span<char> record_area_;
  SpoolPath path_;
  Binary16 record_length_;
  Binary16 page_size_;
  KeyedFile file_;
};

}  // namespace treasury
