// Makes Get Next cheap. A statement of its own costs many times what a record does, so records are
// fetched in batches, and a batch is used only while the file's version shows that it is not stale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/record_manager/data_file.h"

namespace treasury::standin {

class ReadAhead {
 public:
  struct Row {
    RowId id;
    std::string_view record;  ///< Valid until the next call.
  };

  /// The first record after the place; nothing at the end of the file.
  std::optional<Row> next(DataFile& file, const Seek& place);

 private:
  /// Whether the place is that of the record last handed out, in a file that has not changed.
  bool continues(const DataFile& file, const Seek& place) const;
  void fetch(DataFile& file, const Seek& place, std::size_t count);

  int key_number_ = 0;
  DataFile::Version version_;
  std::vector<RowId> ids_;
  std::string records_;
  std::size_t taken_ = 0;
  std::string last_key_;
};

}  // namespace treasury::standin
