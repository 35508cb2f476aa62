// A keyed file as a test drives it: straight through `_BTRV`, with every buffer in view.
#pragma once

#include <string>

#include "platform/record_manager.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {

/// Ten-byte records: a unique key 0 in 1-3, and a key 1 with duplicates made of 7 and 4-5.
inline const CreateSpecification TWO_KEYS{{{UNIQUE, {{1, 3}}}, {DUPLICATES, {{7, 1}, {4, 2}}}}};

struct TestFile {
  TestFile(CommonArea& area, std::string file_name)
      : common_area(area), name(std::move(file_name)) {}

  Status send(int operation, std::span<char> data, std::span<char> key_buffer, int key_number) {
    SignedBinary16 number = key_number;
    return call_record_manager(common_area, static_cast<Operation>(operation), block, data,
                               data_length, key_buffer, number);
  }

  Status create(const CreateSpecification& specification = TWO_KEYS,
                CreateMode mode = CREATE_REPLACING) {
    return create_keyed_file(common_area, name, specification, record.size(), 1024, mode);
  }
  Status open(OpenMode mode = OPEN_MODE_NORMAL) {
    data_length = record.size();
    return send(BTR_OPEN, bytes_of(common_area.btrieve_owner_name), name, mode);
  }
  Status close() { return send(BTR_CLOSE, bytes_of(common_area.btrieve_owner_name), name, 77); }

  /// Throws unless both succeed.
  TestFile& create_and_open(OpenMode mode = OPEN_MODE_NORMAL) {
    if (create() != BTR_STATUS_SUCCESS || open(mode) != BTR_STATUS_SUCCESS) {
      throw std::runtime_error{"cannot create " + name};
    }
    return *this;
  }

  Status call(int operation, int key_number = 0) {
    return send(operation, record, key, key_number);
  }
  Status read(int operation, std::string_view value, int key_number = 0) {
    key = value;
    return call(operation, key_number);
  }
  Status write(int operation, std::string_view text, int key_number = 0) {
    record.replace(0, text.size(), text);
    return call(operation, key_number);
  }
  Status insert(std::string_view text) { return write(BTR_INSERT, text); }

  /// The values of key 0 in the file, each followed by a blank.
  std::string contents() {
    std::string keys;
    for (Status s = call(BTR_GET_FIRST); s == BTR_STATUS_SUCCESS; s = call(BTR_GET_NEXT)) {
      keys += key + ' ';
    }
    return keys;
  }

  CommonArea& common_area;
  std::string name;
  PositionBlock block;
  std::string record = "..........";
  std::string key = "...";
  Binary16 data_length;
};

class RecordManagerTest : public TreasuryTest {
 protected:
  Status transaction(int operation) { return TestFile{common_area, ""}.call(operation); }

  /// What a station that opens the file now finds in it.
  bool others_see(const TestFile& file, std::string_view contents) {
    return as_other_station([&] {
             TestFile theirs{common_area, file.name};
             return theirs.open() == BTR_STATUS_SUCCESS && theirs.contents() == contents ? 0 : 1;
           }) == 0;
  }

  TestFile one{common_area, R"(D:\ONE.DAT)"};
  TestFile two{common_area, R"(D:\TWO.DAT)"};
};

}  // namespace treasury::test
