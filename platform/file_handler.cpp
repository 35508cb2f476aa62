// The two-argument call of the file handler.
#include "platform/file_handler.h"

#include "platform/call.h"

namespace treasury {

// Each operation fills in the one control block, sends it to EXTFH and takes the status back out
// of it. The block also carries the handle from one call to the next. Name and record pointers are
// lent for a single call and then cleared, so that no address of a caller's buffer stays behind.
HandlerFile::HandlerFile(std::size_t record_size, std::size_t key_size) {
  control_.record_size = static_cast<std::uint32_t>(record_size);
  control_.key_size = static_cast<std::uint32_t>(key_size);
}

FileStatus HandlerFile::open(unsigned operation, std::string_view name) {
  control_.name = name.data();
  control_.name_size = static_cast<std::uint32_t>(name.size());
  const FileStatus status = send(operation);
  control_.name = nullptr;
  control_.name_size = 0;
  if (status.ok()) open_ = true;
  return status;
}

FileStatus HandlerFile::close() {
  if (!open_) return {};
  // Cleared before the call, so a close that fails is not sent again by the destructor.
  open_ = false;
  const FileStatus status = send(RT_FILE_CLOSE);
  control_.handle = 0;
  return status;
}

FileStatus HandlerFile::read_record(unsigned operation, std::span<char> record) {
  control_.record = record.data();
  control_.record_size = static_cast<std::uint32_t>(record.size());
  const FileStatus status = send(operation);
  control_.record = nullptr;
  return status;
}

FileStatus HandlerFile::write_record(std::string_view record) {
  // The control block has one record pointer for both directions; a write only reads from it.
  return read_record(RT_FILE_WRITE, {const_cast<char*>(record.data()), record.size()});
}

FileStatus HandlerFile::send(unsigned operation) {
  static NamedProgram file_handler{"EXTFH"};
  // High byte first: RT_FILE_CLOSE, 0xFA80, travels as 0xFA, 0x80.
  std::array code{static_cast<char>(operation >> 8U), static_cast<char>(operation)};
  file_handler.call(std::array{argument(code), rt_argument{&control_, sizeof control_, 0}});
  return {text_of(control_.status)};
}

}  // namespace treasury
