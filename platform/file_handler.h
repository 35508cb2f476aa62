// Line-sequential and indexed files of the run-time's file handler. A file that is still open when
// its object goes is closed, which is how a cancelled program closes its files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime.h"
#include "records/fields.h"
#include "records/record_manager_codes.h"

namespace treasury {

/// The file handler's two-character answer.
struct FileStatus {
  Digits<2> code;

  bool ok() const { return code == "00"; }
  bool at_end() const { return code == "10"; }
  bool file_is_missing() const { return code == "35"; }

  /// The status as an error report takes it.
  Status as_number() const { return static_cast<Status>(code.value()); }
};

class HandlerFile {
 public:
  HandlerFile(const HandlerFile&) = delete;
  HandlerFile& operator=(const HandlerFile&) = delete;

  FileStatus open_input(std::string_view name) { return open(RT_FILE_OPEN_INPUT, name); }

  /// Creates the file, or empties it.
  FileStatus open_output(std::string_view name) { return open(RT_FILE_OPEN_OUTPUT, name); }

  /// A failed write shows here at the latest. Closing a closed file does nothing.
  FileStatus close();

  bool is_open() const { return open_; }

 protected:
  HandlerFile(std::size_t record_size, std::size_t key_size);
  ~HandlerFile() { close(); }

  FileStatus open(unsigned operation, std::string_view name);
  FileStatus read_record(unsigned operation, std::span<char> record);
  FileStatus write_record(std::string_view record);

 private:
  FileStatus send(unsigned operation);

  rt_file_control control_{};
  bool open_ = false;
};

/// A CR or LF inside a record would cut its line of a text file in two: each becomes a blank.
template <Stored Record>
void blank_line_breaks(Record& record) {
  std::ranges::replace_if(
      bytes_of(record), [](char c) { return c == '\n' || c == '\r'; }, ' ');
}

/// A text file of one record a line.
class LineSequentialFile : public HandlerFile {
 public:
  LineSequentialFile() : HandlerFile(0, 0) {}

  /// A short line is padded with blanks and a long one is cut.
  template <Stored Line>
  FileStatus read(Line& line) {
    return read(bytes_of(line));
  }
  FileStatus read(std::span<char> line) { return read_record(RT_FILE_READ_NEXT, line); }

  /// The line is stored without its trailing blanks.
  FileStatus write(std::string_view line) { return write_record(line); }

  /// A CR or LF inside the record would cut its line in two, so each is written as a blank.
  template <Stored Record>
  FileStatus write_as_one_line(Record record) {
    blank_line_breaks(record);
    return write(text_of(record));
  }
};

/// Fixed-length records whose first `KEY_SIZE` bytes are their unique key.
template <Stored Record, std::size_t KEY_SIZE>
class IndexedFile : public HandlerFile {
 public:
  IndexedFile() : HandlerFile(sizeof(Record), KEY_SIZE) {}

  FileStatus open_input_output(std::string_view name) {
    return open(RT_FILE_OPEN_INPUT_OUTPUT, name);
  }
  FileStatus read_next(Record& record) { return read_record(RT_FILE_READ_NEXT, bytes_of(record)); }
  FileStatus read_by_key(Record& record) {
    return read_record(RT_FILE_READ_BY_KEY, bytes_of(record));
  }
  FileStatus write(const Record& record) { return write_record(text_of(record)); }
};

}  // namespace treasury
