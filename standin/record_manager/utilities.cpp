// The suite's utilities that must know the record manager's files: EXIST, REMOVE, RENAME, TRANSAC.
//
// EXIST, REMOVE and RENAME answer in one of two dialects, which the environment chooses at each
// call. By default a file that is not there is the record manager's 12 (or 11 for a name that can
// be no file), and a renaming refuses a name that holds a file. TREASURY_STANDIN_MISSING, two
// characters other than "00", is what they answer instead for a file that is not there;
// TREASURY_STANDIN_RENAME=replaces has RENAME replace the file that holds the new name. Both stay
// within what a suite promises its callers, so the library must work under either.
#include <cstdlib>
#include <string_view>

#include "records/catalogue_record.h"
#include "records/common_area.h"
#include "standin/record_manager/failure.h"
#include "standin/record_manager/station.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

bool shows_file_missing(Status status) {
  return status == BTR_STATUS_FILE_NOT_FOUND || status == BTR_STATUS_UNUSABLE_NAME;
}

/// What EXIST and REMOVE answer for a file that is not there.
CallResult missing_file_result(Status status) {
  const char* chosen = std::getenv("TREASURY_STANDIN_MISSING");
  const std::string_view code = chosen ? chosen : "";
  if (code.size() == 2 && code != RESULT_SUCCESS) return CallResult{code};
  return Digits<2>{status};
}

/// The utilities answer with the record manager's status, in two digits.
CallResult result_of(Status status) {
  return shows_file_missing(status) ? missing_file_result(status) : CallResult{Digits<2>{status}};
}

Station::Renaming renaming() {
  const char* chosen = std::getenv("TREASURY_STANDIN_RENAME");
  return chosen && std::string_view{chosen} == "replaces" ? Station::Renaming::REPLACING
                                                          : Station::Renaming::REFUSING;
}

/// A Create that replaces the file follows a "missing", so a file in doubt exists.
void exist(Buffer name, CallResult& result) {
  const Status status = status_of([&] {
    return FileId::of(keyed_file_path(name)) ? BTR_STATUS_SUCCESS : BTR_STATUS_FILE_NOT_FOUND;
  });
  result = shows_file_missing(status) ? missing_file_result(status) : CallResult{RESULT_SUCCESS};
}

void remove_file(Buffer name, CallResult& result) {
  result = result_of(status_of([&] { Station::instance().remove(keyed_file_path(name)); }));
}

void rename_file(Buffer name, Buffer new_name, CallResult& result) {
  result = result_of(status_of([&] {
    Station::instance().rename(keyed_file_path(name), keyed_file_path(new_name), renaming());
  }));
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
