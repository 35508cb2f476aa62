// The suite's utilities that must know the record manager's files: EXIST, REMOVE, RENAME, TRANSAC.
#include "records/catalogue_record.h"
#include "records/common_area.h"
#include "standin/record_manager/failure.h"
#include "standin/record_manager/station.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

/// The utilities answer with the record manager's status, in two digits.
template <class Action>
CallResult result_of(Action&& action) {
  return Digits<2>{status_of(action)};
}

/// A Create that replaces the file follows a "missing", so a file in doubt exists.
void exist(Buffer name, CallResult& result) {
  const Status status = status_of([&] {
    return FileId::of(keyed_file_path(name)) ? BTR_STATUS_SUCCESS : BTR_STATUS_FILE_NOT_FOUND;
  });
  const bool missing = status == BTR_STATUS_FILE_NOT_FOUND || status == BTR_STATUS_UNUSABLE_NAME;
  result = Digits<2>{missing ? status : BTR_STATUS_SUCCESS};
}

void remove_file(Buffer name, CallResult& result) {
  result = result_of([&] { Station::instance().remove(keyed_file_path(name)); });
}

void rename_file(Buffer name, Buffer new_name, CallResult& result) {
  result = result_of(
      [&] { Station::instance().rename(keyed_file_path(name), keyed_file_path(new_name)); });
}

void transac(CommonArea& common_area, const OperationCode& operation, StatusCode& status_code,
             const KeyNumber& /*key_number*/, const OpenModeCode& /*open_mode*/) {
  Binary<Status> status;
  call_by_name("_BTRV", Binary16{operation_of(operation)}, status, PositionBlock{}, Text<1>{},
               Binary16{}, Text<1>{}, SignedBinary16{}, common_area.btrieve_call_text,
               common_area.btrieve_call_word);
  status_code = status.value();
}

const NativeProgram<exist> EXIST{"EXIST"};
const NativeProgram<remove_file> REMOVE{"REMOVE"};
const NativeProgram<rename_file> RENAME{"RENAME"};
const NativeProgram<transac> TRANSAC{"TRANSAC"};

}  // namespace
}  // namespace treasury::standin
