// The file handler's indexed files: keyed files with one unique key, outside any transaction.
#include <optional>

#include "standin/record_manager/cursor.h"
#include "standin/record_manager/failure.h"
#include "standin/record_manager/station.h"
#include "standin/runtime/handled_file.h"

namespace treasury::standin {
namespace {

// Each operation runs on a cursor over a keyed file, and its status is translated into one of the
// handler's. Opening sets the cursor, which reading, writing and closing then use without checking
// for it, so a successful open must come first. Failures thrown inside an operation are turned
// into statuses by the same wrapper.
FileStatus file_status_of(Status status) {
  switch (status) {
    case BTR_STATUS_SUCCESS:
      return FILE_DONE;
    case BTR_STATUS_END_OF_FILE:
      return FILE_AT_END;
    case BTR_STATUS_DUPLICATE_KEY:
      return FILE_DUPLICATE_KEY;
    case BTR_STATUS_KEY_NOT_FOUND:
      return FILE_NO_SUCH_KEY;
    case BTR_STATUS_DISK_FULL:
      return FILE_DISK_FULL;
    case BTR_STATUS_FILE_NOT_FOUND:
      return FILE_MISSING;
    case BTR_STATUS_NOT_A_KEYED_FILE:
      return FILE_OTHER_LAYOUT;
    case BTR_STATUS_WRONG_DATA_LENGTH:
      return FILE_WRONG_RECORD_SIZE;
    case BTR_STATUS_RECORD_LOCKED:
    case BTR_STATUS_FILE_IN_USE:
    case BTR_STATUS_MODE_CLASH:
      return FILE_IN_USE;
    default:
      return FILE_IO_ERROR;
  }
}

class IndexedFile final : public HandledFile {
 public:
  IndexedFile(std::size_t record_size, std::size_t key_size)
      : record_size_(record_size), key_size_(key_size) {}

  FileStatus open(const std::filesystem::path& path, FileMode mode) override {
    return file_status_of(status_of([&] {
      const Layout layout = Layout::with_leading_key(record_size_, key_size_);
      if (mode == FileMode::OUTPUT) {
        open_empty(path, layout);
      } else {
        open_existing(path, layout);
      }
    }));
  }

  FileStatus read_next(std::span<char> record) override {
    // Without a position there is nothing to go on from, so the first sequential read starts at
    // the lowest place in the key's order.
    return read(cursor_->has_position() ? BTR_GET_NEXT : BTR_GET_FIRST, record);
  }

  FileStatus read_by_key(std::span<char> record) override { return read(BTR_GET_EQUAL, record); }

  FileStatus write(std::string_view record) override {
    // Records have one fixed size, so a shorter or longer one is refused before the cursor is
    // touched.
    if (record.size() != record_size_) return FILE_WRONG_RECORD_SIZE;
    return file_status_of(status_of([&] { cursor_->insert(record, 0, nullptr); }));
  }

  FileStatus close() override {
    return file_status_of(status_of([&] { cursor_->close(); }));
  }

 private:
  void open_existing(const std::filesystem::path& path, const Layout& layout) {
    auto file = Station::instance().open(path);
    // A file with another record or key size is reported as status 39, and no cursor is made for
    // it.
    if (file->layout() != layout) throw Failure{BTR_STATUS_NOT_A_KEYED_FILE};
    cursor_.emplace(std::move(file), OPEN_MODE_ACCELERATED, Writes::AT_ONCE);
  }

  /// A file of the same layout is emptied where it lies, so that its readers can keep it open.
  void open_empty(const std::filesystem::path& path, const Layout& layout) {
    // When opening or emptying fails, for example because the file is missing or has another
    // layout, control falls through to creating it anew.
    if (status_of([&] { open_existing(path, layout); }) == BTR_STATUS_SUCCESS &&
        status_of([&] { cursor_->erase_all(); }) == BTR_STATUS_SUCCESS) {
      return;
    }
    Station::instance().create(path, layout, CREATE_REPLACING);
    // Writes are gathered just for a file created here; one that already existed, even if emptied,
    // gets them at once.
    cursor_.emplace(Station::instance().open(path), OPEN_MODE_ACCELERATED, Writes::GATHERED);
  }

  FileStatus read(Operation operation, std::span<char> record) {
    if (record.size() != record_size_) return FILE_WRONG_RECORD_SIZE;
    return file_status_of(status_of([&] {
      // The key is taken from the front of the caller's record: with a key size of 4, its first 4
      // bytes. For a keyed read the caller must therefore fill them in beforehand.
      const Status status = cursor_->read(operation, 0, text_of(record.first(key_size_)));
      // On any other status the caller's record keeps its contents.
      if (status == BTR_STATUS_SUCCESS) cursor_->record().copy(record.data(), record.size());
      return status;
    }));
  }

  std::size_t record_size_;
  std::size_t key_size_;
  std::optional<Cursor> cursor_;
};

}  // namespace

std::unique_ptr<HandledFile> make_indexed_file(std::size_t record_size, std::size_t key_size) {
  return std::make_unique<IndexedFile>(record_size, key_size);
}

}  // namespace treasury::standin
