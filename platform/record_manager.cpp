// The nine-argument call of the record manager.
#include "platform/record_manager.h"

#include <array>
#include <string>

#include "platform/call.h"

namespace treasury {

// Everything here ends in one call of _BTRV, whose arguments travel by reference. Creating a file
// uses a position block that lasts for that call alone. A KeyedFile instead keeps its position
// block, data length and key number between calls, so open has to come first and later requests
// build on what it set.
Status call_record_manager(CommonArea& common_area, Operation operation,
                           PositionBlock& position_block, std::span<char> data,
                           Binary16& data_length, std::span<char> key, SignedBinary16& key_number) {
  static NamedProgram record_manager{"_BTRV"};
  Binary<Status> status;
  record_manager(Binary16{operation}, status, position_block, data, data_length, key, key_number,
                 common_area.btrieve_call_text, common_area.btrieve_call_word);
  return status.value();
}

Status create_keyed_file(CommonArea& common_area, std::span<char> path,
                         const CreateSpecification& specification, Binary16 record_length,
                         Binary16 page_size, CreateMode mode) {
  // Room for more segments than the largest file of the library has, so that a Create allocates
  // nothing; a larger specification takes a buffer of its own.
  constexpr std::size_t SEGMENTS_IN_PLACE = 64;
  std::array<char, sizeof(SpecificationHeader) + SEGMENTS_IN_PLACE * sizeof(SpecificationSegment)>
      buffer;
  // Declared outside the branch because `data` may still point into it when the Create call runs.
  std::string larger_buffer;
  std::span<char> room = buffer;
  if (specification.encoded_size() > room.size()) {
    larger_buffer.resize(specification.encoded_size());
    room = larger_buffer;
  }
  const std::span<char> data = specification.encode(record_length, page_size, room);
  PositionBlock position_block;
  // For a Create this is the size of the encoded specification; the record length is inside the
  // specification itself.
  Binary16 data_length = data.size();
  SignedBinary16 key_number = mode;
  return call_record_manager(common_area, BTR_CREATE, position_block, data, data_length, path,
                             key_number);
}

Status KeyedFile::open(CommonArea& common_area, std::span<char> path, OpenMode mode,
                       std::span<char> data, Binary16 record_length) {
  data_length_ = record_length;
  // The open mode travels in the key number argument. It is reset to 0 after the call, or an
  // unlock straight after the open would name the mode as its key.
  key_number_ = mode;
  const Status status = send(common_area, BTR_OPEN, data, path);
  key_number_ = 0;
  open_ = status == BTR_STATUS_SUCCESS;
  return status;
}

Status KeyedFile::close(CommonArea& common_area, std::span<char> path, std::span<char> data) {
  open_ = false;
  return send(common_area, BTR_CLOSE, data, path);
}

Status KeyedFile::request(CommonArea& common_area, Operation operation, std::span<char> record,
                          std::span<char> key, int key_number) {
  // Kept in the object because unlock takes no key number and sends this one again.
  key_number_ = key_number;
  return send(common_area, operation, record, key);
}

Status KeyedFile::unlock(CommonArea& common_area, std::span<char> record) {
  // The record area stands in for the key buffer too, as the call wants both.
  return send(common_area, BTR_UNLOCK, record, record);
}

Status KeyedFile::send(CommonArea& common_area, Operation operation, std::span<char> data,
                       std::span<char> key) {
  return call_record_manager(common_area, operation, position_block_, data, data_length_, key,
                             key_number_);
}

}  // namespace treasury
