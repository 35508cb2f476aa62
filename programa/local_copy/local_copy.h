// VORPA31's local copy: an indexed file, beside the data file, of the records read so far.
#pragma once

#include <optional>

#include "platform/file_handler.h"
#include "records/catalogue_record.h"
#include "records/opaque_records.h"

namespace treasury {

/// Between requests the copy is open for input. One that cannot be used simply holds nothing.
class LocalCopy {
 public:
  /// Opens the copy of the data file at that path, creating it when it is missing.
  void open(const FilePath& data_file);
  void close();

  /// Whether `open` has been called since the last `close`, whatever came of it.
  bool open_was_tried() const { return open_was_tried_; }

  /// Reads the record with the key of `record`, which a miss leaves as it was.
  bool read(Key19CachedRecord& record);

  /// Adds `record` when `fetch` has filled it. The copy is open for update in the meantime.
  template <class Fetch>
  bool fill(const Key19CachedRecord& record, Fetch&& fetch) {
    begin_fill();
    const bool fetched = fetch();
    end_fill(fetched ? &record : nullptr);
    return fetched;
  }

  /// Both leave the copy closed. One that cannot be emptied is no longer read.
  FileStatus clear(const FilePath& data_file);
  FileStatus clear_if_present(const FilePath& data_file);

 private:
  using Name = Text<42>;

  static std::optional<Name> build_local_copy_name(const FilePath& data_file);
  FileStatus make_empty(const Name& name);
  void begin_fill();
  void end_fill(const Key19CachedRecord* record);

  IndexedFile<Key19CachedRecord, sizeof(Key19CachedRecord::key)> file_;
  std::optional<Name> name_;  ///< While the copy is in use.
  bool open_was_tried_ = false;
  bool is_stale_ = false;
};

}  // namespace treasury
