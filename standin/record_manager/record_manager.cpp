// _BTRV: checks a call's buffers against the file, performs the operation and hands back its
// result.
#include <functional>
#include <utility>

#include "records/record_manager_codes.h"
#include "standin/record_manager/failure.h"
#include "standin/record_manager/station.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

/// The file that the call before this one created, if it did.
constinit std::optional<FileId> just_created;

// Ranges that only touch do not overlap: bytes 0 to 9 and 10 to 19 fail the second test, as 10 is
// not before 10. `std::less` orders pointers into unrelated buffers, which plain `<` need not do.
bool overlap(Buffer a, Buffer b) {
  const std::less<> before;
  return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

// One call's arguments. The members refer to the caller's own areas, so const methods can still
// hand results back through them; refusals travel as a thrown `Failure` or a returned status.
struct Call {
  PositionBlock& position_block;
  Buffer data;
  Binary16& data_length;
  Buffer key;
  int key_number;
  Station& station = Station::instance();

  Status perform(Operation operation) const {
    // Emptied on each call, whatever the operation, so only an open that directly follows a
    // successful create sees the new file.
    const std::optional<FileId> new_file = std::exchange(just_created, std::nullopt);
    if (is_read(operation)) return read(operation);
    switch (operation) {
      case BTR_OPEN:
        open(new_file);
        break;
      case BTR_CLOSE:
        station.close(position_block);
        break;
      case BTR_INSERT:
      case BTR_UPDATE:
        write(operation);
        break;
      case BTR_DELETE:
        cursor_on_key().erase(key_number, station.transaction());
        break;
      case BTR_CREATE:
        create();
        break;
      case BTR_BEGIN_TRANSACTION:
        station.begin_transaction();
        break;
      case BTR_END_TRANSACTION:
        station.end_transaction();
        break;
      case BTR_ABORT_TRANSACTION:
        station.abort_transaction();
        break;
      case BTR_UNLOCK:
        // The lookup is what matters: without an open behind the position block it throws, so the
        // unlock does not report success.
        station.cursor(position_block).layout();  // no record is ever locked
        break;
      default:
        return BTR_STATUS_UNKNOWN_OPERATION;
    }
    return BTR_STATUS_SUCCESS;
  }

  /// The data buffer as far as the data length goes.
  Buffer stated_data() const {
    if (data_length.value() > data.size()) throw Failure{BTR_STATUS_WRONG_DATA_LENGTH};
    return data.first(data_length.value());
  }

  // The block must have an open and the key number must exist. `key_area` and `return_key` then
  // index the keys with that number unchecked.
  Cursor& cursor_on_key() const {
    Cursor& cursor = station.cursor(position_block);
    if (!cursor.layout().has_key(key_number)) throw Failure{BTR_STATUS_NO_SUCH_KEY};
    return cursor;
  }

  // Cut to the key's exact length: a 12-byte key in a 20-byte buffer uses the first 12 bytes, and
  // the rest stay untouched.
  Buffer key_area(const Layout& layout) const {
    const std::size_t length = layout.key_length(key_number);
    if (key.size() < length) throw Failure{BTR_STATUS_KEY_BUFFER_TOO_SHORT};
    return key.first(length);
  }

  /// Where the key buffer is the record area itself, the record wins.
  void return_key(const Cursor& cursor, Buffer area) const {
    if (overlap(area, data.first(cursor.record().size()))) return;
    for (const KeySegment& segment : cursor.layout().keys()[key_number].segments) {
      // Segments are packed one after another: with 4 bytes at position 1 and 2 at position 9, the
      // key area gets record bytes 0 to 3 and then 8 and 9.
      area = area.subspan(cursor.record().copy(area.data(), segment.length, segment.position - 1U));
    }
  }

  void open(const std::optional<FileId>& new_file) const {
    // Comes before the name is looked at, so an unusable name still ends the open made earlier at
    // this block.
    station.release(position_block);
    const auto mode = static_cast<OpenMode>(key_number);
    const std::filesystem::path file = keyed_file_path(key);
    // Writes are gathered only when the path still leads to the very file that the previous call
    // created.
    const bool gathers = mode == OPEN_MODE_ACCELERATED && new_file && new_file == FileId::of(file);
    station.open(position_block, file, mode, gathers ? Writes::GATHERED : Writes::AT_ONCE);
  }

  void create() const {
    const std::filesystem::path file = keyed_file_path(key);
    const auto layout = Layout::parse(text_of(stated_data()));
    if (!layout) throw Failure{BTR_STATUS_CREATE_FAILED};
    const auto mode =
        key_number == CREATE_UNLESS_PRESENT ? CREATE_UNLESS_PRESENT : CREATE_REPLACING;
    const Status status = status_of([&] { station.create(file, *layout, mode); });
    // Only these three reasons reach the caller as they are; other failures of the creation itself
    // become one general status.
    if (status == BTR_STATUS_FILE_IN_USE || status == BTR_STATUS_DISK_FULL ||
        status == BTR_STATUS_FILE_EXISTS) {
      throw Failure{status};
    }
    if (status != BTR_STATUS_SUCCESS) throw Failure{BTR_STATUS_CREATE_FAILED};
    just_created = FileId::of(file);
  }

  Status read(Operation operation) const {
    Cursor& cursor = cursor_on_key();
    const Buffer area = key_area(cursor.layout());
    const std::size_t length = cursor.layout().record_length();
    // A stated length beyond the record's is fine here, unlike in `write`, which wants the exact
    // length. The length handed back is the record's: 200 stated for an 80-byte record becomes 80.
    if (stated_data().size() < length) return BTR_STATUS_WRONG_DATA_LENGTH;

    const Status status = cursor.read(operation, key_number, text_of(area));
    if (status != BTR_STATUS_SUCCESS) return status;
    return_key(cursor, area);
    data_length = cursor.record().copy(data.data(), length);
    return status;
  }

  void write(Operation operation) const {
    Cursor& cursor = cursor_on_key();
    const Buffer area = key_area(cursor.layout());
    const std::string_view record = text_of(stated_data());
    if (record.size() != cursor.layout().record_length())
      throw Failure{BTR_STATUS_WRONG_DATA_LENGTH};

    if (operation == BTR_INSERT) {
      cursor.insert(record, key_number, station.transaction());
    } else {
      cursor.update(record, key_number, station.transaction());
    }
    return_key(cursor, area);
  }
};

void record_manager(const Binary<Operation>& operation, Binary<Status>& status,
                    PositionBlock& position_block, Buffer data, Binary16& data_length, Buffer key,
                    const SignedBinary16& key_number, const Text<15>& /*client_text*/,
                    const Binary16& /*client_word*/) {
  status = status_of([&] {
    Call call{position_block, data, data_length, key, key_number.value()};
    return call.perform(unbiased(operation.value()));
  });
}

const NativeProgram<record_manager> BTRV{"_BTRV"};

}  // namespace
}  // namespace treasury::standin
