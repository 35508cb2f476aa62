// One keyed file, reached directly through the record manager.
#pragma once

#include <span>

#include "records/common_area.h"
#include "records/create_specification.h"
#include "records/record_manager_codes.h"

namespace treasury {

/// The record manager's call, with the two client fields taken from the common area.
Status call_record_manager(CommonArea& common_area, Operation operation,
                           PositionBlock& position_block, std::span<char> data,
                           Binary16& data_length, std::span<char> key, SignedBinary16& key_number);

/// Repeats a call for as long as another station holds what it asks for.
template <class Call>
Status until_unlocked(Call call) {
  Status status;
  do {
    status = call();
  } while (status == BTR_STATUS_RECORD_LOCKED);
  return status;
}

/// Creates an empty file, closed. `CREATE_UNLESS_PRESENT` leaves a file of that name as it is.
Status create_keyed_file(CommonArea& common_area, std::span<char> path,
                         const CreateSpecification& specification, Binary16 record_length,
                         Binary16 page_size, CreateMode mode);

/// Owns a file's position block and data length. It does not close the file when it goes: a
/// cancelled program abandons its files. The record manager knows an open file by the address of
/// its position block, so a `KeyedFile` never moves.
class KeyedFile {
 public:
  KeyedFile() = default;
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;

  /// `data` is the owner name or, for a file without one, the record area. `record_length` is the
  /// data length of this call and of those that follow.
  Status open(CommonArea& common_area, std::span<char> path, OpenMode mode, std::span<char> data,
              Binary16 record_length);

  /// The file counts as closed whatever the answer.
  Status close(CommonArea& common_area, std::span<char> path, std::span<char> data);

  Status request(CommonArea& common_area, Operation operation, std::span<char> record,
                 std::span<char> key, int key_number);

  /// A request by key 0, whose value starts the record.
  template <Stored Record>
  Status request(CommonArea& common_area, Operation operation, Record& record) {
    return request(common_area, operation, bytes_of(record), bytes_of(record), 0);
  }

  /// Releases the record locks. It names the key of the request before it.
  Status unlock(CommonArea& common_area, std::span<char> record);

  bool is_open() const { return open_; }

  /// After the record manager has answered that it lost the file.
  void mark_closed() { open_ = false; }

 private:
  Status send(CommonArea& common_area, Operation operation, std::span<char> data,
              std::span<char> key);

  PositionBlock position_block_;
  Binary16 data_length_;
  SignedBinary16 key_number_;
  bool open_ = false;
};

}  // namespace treasury
