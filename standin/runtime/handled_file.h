// An open file of the file handler, in either organisation.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace treasury::standin {

/// The file handler's statuses, which it hands out as two digits.
enum FileStatus {
  FILE_DONE = 0,
  FILE_AT_END = 10,
  FILE_DUPLICATE_KEY = 22,
  FILE_NO_SUCH_KEY = 23,
  FILE_IO_ERROR = 30,
  FILE_UNUSABLE_NAME = 31,
  FILE_DISK_FULL = 34,
  FILE_MISSING = 35,
  FILE_NOT_PERMITTED = 37,
  FILE_OTHER_LAYOUT = 39,
  FILE_ALREADY_OPEN = 41,
  FILE_NOT_OPEN = 42,
  FILE_WRONG_RECORD_SIZE = 44,
  FILE_NOT_OPEN_FOR_INPUT = 47,
  FILE_NOT_OPEN_FOR_OUTPUT = 48,
  FILE_IN_USE = 61,
};

enum class FileMode { INPUT, OUTPUT, INPUT_OUTPUT };

class HandledFile {
 public:
  virtual ~HandledFile() = default;

  virtual FileStatus open(const std::filesystem::path& path, FileMode mode) = 0;
  virtual FileStatus read_next(std::span<char> record) = 0;
  virtual FileStatus read_by_key(std::span<char> record) = 0;
  virtual FileStatus write(std::string_view record) = 0;
  virtual FileStatus close() = 0;
};

std::unique_ptr<HandledFile> make_line_sequential_file();
std::unique_ptr<HandledFile> make_indexed_file(std::size_t record_size, std::size_t key_size);

}  // namespace treasury::standin
