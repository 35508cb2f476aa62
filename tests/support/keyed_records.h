// Reads a file that has no module straight from the record manager.
#pragma once

#include <string>
#include <vector>

#include "platform/record_manager.h"

namespace treasury::test {

/// In the order of key 0. A file that cannot be opened holds nothing.
template <Stored Record>
std::vector<Record> records_at(CommonArea& common_area, std::string_view name) {
  std::string path{name};
  std::vector<Record> records;
  Record record;
  KeyedFile file;
  file.open(common_area, path, OPEN_MODE_READ_ONLY, bytes_of(record), sizeof record);
  if (!file.is_open()) return records;
  for (Operation read = BTR_GET_FIRST;
       file.request(common_area, read, record) == BTR_STATUS_SUCCESS; read = BTR_GET_NEXT) {
    records.push_back(record);
  }
  file.close(common_area, path, bytes_of(record));
  return records;
}

}  // namespace treasury::test
