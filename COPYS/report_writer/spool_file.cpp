// The record-manager calls on a spool file. The spool's files have no owner name.
#include "COPYS/report_writer/spool_file.h"

#include <utility>

#include "COPYS/file_access/catalogue.h"
#include "platform/suite.h"

namespace treasury {

// Carries the record manager's calls for one spool file, from the catalogue entry to the close.
// The catalogue's lengths must be in place before a file is created or opened, and so must a path,
// from there or from set_path. Most steps end in check, which turns a status into a yes or no,
// while the two send methods return the status itself, so that a caller can act on one it expects,
// such as a duplicate key.
bool SpoolFile::locate() {
  const FileLocation location = catalogue_lookup(common_area_, label_);
  path_ = location.path;
  record_length_ = location.record_length;
  page_size_ = location.page_size;
  // A record longer than the area would not fit the buffer that the open hands over. The check
  // then reports this and answers false, which becomes the result.
  return record_length_.value() <= record_area_.size() ||
         check(BTR_OPEN, BTR_STATUS_WRONG_DATA_LENGTH);
}

bool SpoolFile::locate_requiring_path() {
  return locate() && (!path_.is_blank() || check(BTR_OPEN, BTR_STATUS_UNUSABLE_NAME));
}

bool SpoolFile::exists() {
  return file_exists(bytes_of(path_));
}

bool SpoolFile::create(std::vector<KeyDefinition> keys) {
  return check(BTR_CREATE, send_create(std::move(keys), CREATE_REPLACING));
}

bool SpoolFile::create_unless_present(std::vector<KeyDefinition> keys) {
  const Status status = send_create(std::move(keys), CREATE_UNLESS_PRESENT);
  return status != BTR_STATUS_FILE_EXISTS && check(BTR_CREATE, status);
}

Status SpoolFile::send_create(std::vector<KeyDefinition> keys, CreateMode mode) {
  const CreateSpecification specification{std::move(keys), FILE_FLAG_BALANCED_INDEXES, '0'};
  return create_keyed_file(common_area_, bytes_of(path_), specification, record_length_, page_size_,
                           mode);
}

bool SpoolFile::open(OpenMode mode) {
  // The check stands outside the wait, so only the status that ends the waiting can be reported.
  return check(BTR_OPEN, until_unlocked([&] {
                 return file_.open(common_area_, bytes_of(path_), mode, record_area_,
                                   record_length_);
               }));
}

void SpoolFile::close() {
  if (file_.is_open()) check(BTR_CLOSE, file_.close(common_area_, bytes_of(path_), record_area_));
}

Status SpoolFile::send(Operation operation, std::span<char> record) {
  // The record is passed twice, as data and as key buffer, because the key's value lies at its
  // start.
  return file_.request(common_area_, operation, record, record, 0);
}

Status SpoolFile::send_until_unlocked(Operation operation, std::span<char> record) {
  return until_unlocked([&] { return send(operation, record); });
}

bool SpoolFile::check(Operation operation, Status status) {
  if (status != BTR_STATUS_SUCCESS) report_error(common_area_, label_, operation, status);
  return status == BTR_STATUS_SUCCESS;
}

}  // namespace treasury
