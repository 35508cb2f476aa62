// EXTFH: opens a control block's file and passes the operations on to it.
#include <cstring>
#include <map>

#include "platform/runtime.h"
#include "records/fields.h"
#include "standin/runtime/handled_file.h"
#include "standin/runtime/native_program.h"
#include "standin/runtime/paths.h"

namespace treasury::standin {
namespace {

// A control block is tied to an open file by the handle kept in it. Opening picks the
// organisation, stores the file in a map and writes a new handle to the block; later operations
// look it up and check its mode before passing the record on. The result, including a failure to
// search a folder, goes back as two digits in the block's status.
class FileHandler {
 public:
  FileStatus perform(unsigned operation, rt_file_control& control) {
    if (operation == RT_FILE_OPEN_INPUT) return open(control, FileMode::INPUT);
    if (operation == RT_FILE_OPEN_OUTPUT) return open(control, FileMode::OUTPUT);
    if (operation == RT_FILE_OPEN_INPUT_OUTPUT) return open(control, FileMode::INPUT_OUTPUT);

    const auto found = open_files_.find(control.handle);
    const bool is_open = found != open_files_.end();
    const bool can_read = is_open && found->second.mode != FileMode::OUTPUT;
    const bool can_write = is_open && found->second.mode != FileMode::INPUT;
    // A null record becomes an empty span, whatever size the block claims.
    const std::span<char> record{control.record, control.record ? control.record_size : 0};
    switch (operation) {
      case RT_FILE_READ_NEXT:
        return can_read ? found->second.file->read_next(record) : FILE_NOT_OPEN_FOR_INPUT;
      case RT_FILE_READ_BY_KEY:
        return can_read ? found->second.file->read_by_key(record) : FILE_NOT_OPEN_FOR_INPUT;
      case RT_FILE_WRITE:
        return can_write ? found->second.file->write(text_of(record)) : FILE_NOT_OPEN_FOR_OUTPUT;
      case RT_FILE_CLOSE:
        control.handle = 0;
        // The entry leaves the map before the file is closed, so the handle is spent even when
        // closing reports a failure.
        return is_open ? open_files_.extract(found).mapped().file->close() : FILE_NOT_OPEN;
      default:
        return FILE_NOT_PERMITTED;
    }
  }

 private:
  struct OpenFile {
    std::unique_ptr<HandledFile> file;
    FileMode mode;
  };

  FileStatus open(rt_file_control& control, FileMode mode) {
    // Handles count up from 1, so a block with handle 0 never matches an open file.
    if (open_files_.contains(control.handle)) return FILE_ALREADY_OPEN;
    const auto path = host_path({control.name, control.name ? control.name_size : 0});
    if (!path) return FILE_UNUSABLE_NAME;

    // A key size of 0 means a text file, for which the record size is not passed on.
    auto file = control.key_size == 0 ? make_line_sequential_file()
                                      : make_indexed_file(control.record_size, control.key_size);
    // If this fails, the block keeps its handle and the new object is dropped.
    const FileStatus status = file->open(*path, mode);
    if (status == FILE_DONE) {
      control.handle = ++last_handle_;
      open_files_.emplace(control.handle, OpenFile{std::move(file), mode});
    }
    return status;
  }

  std::map<std::uint64_t, OpenFile> open_files_;
  std::uint64_t last_handle_ = 0;
};

void extfh(const std::array<unsigned char, 2>& operation, rt_file_control& control) {
  static auto* const handler = new FileHandler;
  FileStatus status = FILE_IO_ERROR;
  try {
    // The operation's high byte comes first: bytes 1 and 2 make 1 * 256 + 2 = 258.
    status = handler->perform(operation[0] << 8U | operation[1], control);
  } catch (const std::filesystem::filesystem_error&) {
    // A folder on the way could not be searched.
  }
  Digits<2>{status}.view().copy(control.status, sizeof control.status);
}

const NativeProgram<extfh> EXTFH{"EXTFH"};

}  // namespace
}  // namespace treasury::standin
