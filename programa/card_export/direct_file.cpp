// Sends the card export's own requests to a module's file.
#include "programa/card_export/direct_file.h"

#include "COPYS/file_access/catalogue.h"
#include "platform/suite.h"

namespace treasury {

// Each round opens the file if need be and sends the request once. The same buffer carries the key
// and the record.
Status DirectFile::send(Operation operation, std::span<char> record) {
  while (true) {
    if (!file_.is_open()) {
      const Status opening = open();
      // With no file there can be no such record, so CardMarks::change() takes it as a missing
      // card and answers LEFT.
      if (opening == BTR_STATUS_FILE_NOT_FOUND) return BTR_STATUS_KEY_NOT_FOUND;
      if (opening != BTR_STATUS_SUCCESS) return BTR_STATUS_FILE_NOT_OPEN;
    }
    const Status status =
        until_unlocked([&] { return file_.request(common_area_, operation, record, record, 0); });
    if (status != BTR_STATUS_REOPEN_RETRY) return status;
    // Marking it closed makes the next round open the file anew and repeat the request.
    file_.mark_closed();
  }
}

/// Where the module opens its file. Reports a failure, but for a file that is not there.
Status DirectFile::open() {
  FileLocation location = at_fixed_path_where_installed(
      common_area_, catalogue_lookup(common_area_, module_label_), fixed_path_);
  if (location.path.is_blank()) return BTR_STATUS_UNUSABLE_NAME;
  // A file record longer than the caller's buffer would overrun it on reading, so such a file is
  // refused before it is opened.
  if (location.record_length.value() > record_length_) {
    return reported(BTR_OPEN, BTR_STATUS_WRONG_DATA_LENGTH);
  }
  const Status status = until_unlocked([&] {
    return file_.open(common_area_, bytes_of(location.path), OPEN_MODE_NORMAL,
                      bytes_of(common_area_.btrieve_owner_name), location.record_length);
  });
  // A missing file is passed on unreported, because send() turns it into an ordinary answer.
  return status == BTR_STATUS_FILE_NOT_FOUND ? status : reported(BTR_OPEN, status);
}

Status DirectFile::reported(Operation operation, Status status) {
  if (!is_expected(status)) {
    report_error_and_cancel(common_area_, module_label_, operation, status);
  }
  return status;
}

}  // namespace treasury
