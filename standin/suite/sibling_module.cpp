// A stand-in module's one request.
#include "standin/suite/sibling_module.h"

#include "standin/runtime/paths.h"

namespace treasury::standin {
namespace {

/// The common area, the operation and the record stand before the key buffers.
constexpr std::size_t FIRST_KEY_BUFFER = 3;

}  // namespace

// Answers requests for one keyed file, described by its declaration. A call enters through the
// registered function, has its arguments checked and decoded, and reaches the record manager
// through a step that opens the file when needed. The open flag, position block, path and drive
// folder last from one call to the next. The run-time is given this object's address, so the
// object must stay where it was built.
SiblingModule::SiblingModule(SiblingDeclaration declaration)
    : declaration_(std::move(declaration)),
      widths_{sizeof(CommonArea), sizeof(OperationCode),
              static_cast<std::uint32_t>(declaration_.record_length)} {
  // Each key buffer adds a zero width between the fixed ones. GUMBA05, with one buffer, ends up
  // with 3 + 1 + 3 = 7 arguments.
  widths_.resize(FIRST_KEY_BUFFER + declaration_.key_buffer_count);
  widths_.insert(widths_.end(), {sizeof(StatusCode), sizeof(KeyNumber), sizeof(OpenModeCode)});
  rt_register(declaration_.name, entry, cancel, this);
}

std::int32_t SiblingModule::entry(void* self, std::int32_t count, const rt_argument* arguments) {
  auto& module = *static_cast<SiblingModule*>(self);
  // The check comes first because serve takes the number of arguments from the widths, not from
  // the count passed in.
  rt_check_arguments(module.declaration_.name, count, arguments,
                     static_cast<std::int32_t>(module.widths_.size()), module.widths_.data());
  module.serve({arguments, module.widths_.size()});
  return 0;
}

std::int32_t SiblingModule::cancel(void* self) {
  // With the flag cleared, the next request opens the file again.
  static_cast<SiblingModule*>(self)->is_open_ = false;
  return 0;
}

void SiblingModule::serve(std::span<const rt_argument> arguments) {
  auto& common_area = parameter_from<CommonArea&>(arguments[0]);
  auto& operation_code = parameter_from<OperationCode&>(arguments[1]);
  const Buffer record = buffer_of(arguments[2]).first(declaration_.record_length);
  // The last three arguments are found from the end, as the number of key buffers before them
  // varies.
  auto& status_code = parameter_from<StatusCode&>(arguments.last<3>()[0]);
  auto& key_number = parameter_from<KeyNumber&>(arguments.last<3>()[1]);
  auto& open_mode = parameter_from<OpenModeCode&>(arguments.last<3>()[2]);

  const Operation operation = operation_of(operation_code);
  if (operation == BTR_CLOSE) {
    // A close leaves the caller's status as it was, but the resets at the end still apply.
    close(common_area);
  } else {
    const auto number = static_cast<int>(key_number.value());
    std::string key_from_record;
    Buffer key = record;
    if (declaration_.keys_come_from_record) {
      // The key is only a view of this string, which is therefore declared outside the branch to
      // outlive the call to access.
      key = key_from_record = key_in(record, number);
    } else if (number >= 1 && number <= declaration_.key_buffer_count) {
      // Key 1 is in argument 3, the first after the record.
      key = buffer_of(arguments[FIRST_KEY_BUFFER + number - 1]);
    }
    const bool may_create = open_mode.value() == OPEN_MODE_NORMAL || declaration_.is_system_file;
    const Status status = access(common_area, operation, record, key, number, may_create);
    // A failure of a system file is reported by the program that needed it.
    if (!is_expected(status) && !declaration_.is_system_file) {
      call_by_name("GUMBR31", common_area, Label{declaration_.name}, Binary16{operation},
                   Binary16{status});
    }
    status_code = status;
  }
  // The caller's operation, key number and open mode go back to these defaults after every
  // request, so a caller must set any other value anew each time.
  operation_code = BTR_INSERT;
  key_number = 0;
  open_mode = OPEN_MODE_NORMAL;
}

Status SiblingModule::access(CommonArea& common_area, Operation operation, Buffer record,
                             Buffer key, int key_number, bool may_create) {
  Status status;
  do {
    // A file opened under another drive folder is not used further: a changed folder forces a new
    // open.
    if (!is_open_ || drive_folder_.native() != drive_folder(drive_of(common_area)).native()) {
      status = open(common_area, may_create);
      // A file still missing here, as when the mode forbids creating it, is answered as not open.
      if (status == BTR_STATUS_FILE_NOT_FOUND) return BTR_STATUS_FILE_NOT_OPEN;
      if (status != BTR_STATUS_SUCCESS) return status;
    }
    status = call_record_manager(common_area, operation, position_block_, record, key, key_number);
    // Clearing the flag makes the next round open the file before it repeats the operation. A
    // locked record repeats the operation on the file already open.
    if (status == BTR_STATUS_REOPEN_RETRY) is_open_ = false;
  } while (status == BTR_STATUS_REOPEN_RETRY || status == BTR_STATUS_RECORD_LOCKED);
  return status;
}

Status SiblingModule::open(CommonArea& common_area, bool may_create) {
  const std::filesystem::path& folder = drive_folder(drive_of(common_area));
  path_ = FilePath::joined(
      {std::string{drive_of(common_area)}, R"(:\KELD\SUITE\)", declaration_.name, ".DAT"});
  const OpenMode mode = declaration_.is_system_file ? OPEN_MODE_ACCELERATED : OPEN_MODE_NORMAL;
  const auto open_file = [&] {
    // An open uses the same call as a record operation: the owner name takes the record's place,
    // the path the key's, and the mode the key number's.
    return call_record_manager(common_area, BTR_OPEN, position_block_,
                               bytes_of(common_area.btrieve_owner_name), bytes_of(path_), mode);
  };

  Status status = open_file();
  if (status == BTR_STATUS_FILE_NOT_FOUND && may_create) {
    make_folders_of(path_);
    status =
        create_file(common_area, bytes_of(path_), declaration_.keys, declaration_.record_length);
    // In use means that another station has just created it.
    if (status == BTR_STATUS_SUCCESS || status == BTR_STATUS_FILE_IN_USE) status = open_file();
    // Opened accelerated right after its creation, a file would hold its writes back.
    if (status == BTR_STATUS_SUCCESS && declaration_.is_system_file) status = open_file();
  }
  drive_folder_ = folder;
  // Any failure leaves the flag false, so the next request tries to open again.
  is_open_ = status == BTR_STATUS_SUCCESS;
  return status;
}

void SiblingModule::close(CommonArea& common_area) {
  // The flag is cleared as it is tested, so closing a file that is not open does nothing.
  if (!std::exchange(is_open_, false)) return;
  call_record_manager(common_area, BTR_CLOSE, position_block_,
                      bytes_of(common_area.btrieve_owner_name), bytes_of(path_), 0);
}

std::string SiblingModule::key_in(Buffer record, int key_number) const {
  std::string value;
  // A number beyond the declared keys gives an empty key.
  if (key_number >= std::ssize(declaration_.keys)) return value;
  for (const KeySegment& segment : declaration_.keys[key_number].segments) {
    // Positions count from 1 and offsets from 0: key 4 of ZAFEA01, {393, 24}, takes 24 bytes from
    // offset 392. Segments are joined in their declared order.
    value += text_of(record).substr(segment.position - 1U, segment.length);
  }
  return value;
}

}  // namespace treasury::standin
