// Locating, creating, opening and closing a module's data file.
#include "COPYS/file_access/module_file.h"
#include "platform/suite.h"

namespace treasury {
Status ModuleFile::open_unless_missing(const FileRequest& request, Creation creation) {
  if (file_.is_open()) return BTR_STATUS_SUCCESS;
  CommonArea& common_area = request.common_area;
  current_record_.forget();

  const FileLocation location = locate(request);
  if (location.path.is_blank()) return BTR_STATUS_UNUSABLE_NAME;
  if (location.record_length.value() > request.record_area.size()) {
    report(common_area, BTR_OPEN, BTR_STATUS_WRONG_DATA_LENGTH);
    return BTR_STATUS_WRONG_DATA_LENGTH;
  }
  data_file_name_ = location.path;

  const bool afresh = is_made_afresh(request, creation);
  if (afresh && !create(common_area, creation, location, CREATE_REPLACING)) {
    return BTR_STATUS_CREATE_FAILED;
  }
  // EXIST's "missing" may be wrong, and a creator of the suite's may replace a file: the file is
  // created only once the record manager's Open has no such file, and then so as to keep one that
  // another station has made since.
  const bool may_be_missing =
      is_created_when_missing(request, creation) && !file_exists(bytes_of(data_file_name_));
  Status status = open(request, location);
  if (status == BTR_STATUS_FILE_NOT_FOUND && may_be_missing) {
    if (!create(common_area, creation, location, CREATE_UNLESS_PRESENT)) {
      return BTR_STATUS_CREATE_FAILED;
    }
    status = open(request, location);
  }

  if (status == BTR_STATUS_SUCCESS) opened_since_close_request_ = true;
  if (status == BTR_STATUS_SUCCESS || status == BTR_STATUS_FILE_NOT_FOUND) {
    return BTR_STATUS_SUCCESS;
  }
  report(common_area, BTR_OPEN, status);
  return status;
}

Status ModuleFile::open(const FileRequest& request, const FileLocation& location) {
  CommonArea& common_area = request.common_area;
  return file_.open(common_area, bytes_of(data_file_name_),
                    static_cast<OpenMode>(request.items.open_mode.value()),
                    bytes_of(common_area.*declaration_.owner_name), location.record_length);
}

bool ModuleFile::create(CommonArea& common_area, Creation creation, const FileLocation& location,
                        CreateMode mode) {
  if (creation == Creation::IN_EVERY_MODE) suite_library_preload(common_area);
  return data_file_creation(common_area, declaration_.creator, creator_, label_, module_name_,
                            location, mode);
}

FileLocation ModuleFile::locate(const FileRequest& request) const {
  CommonArea& common_area = request.common_area;
  return at_fixed_path_where_installed(common_area,
                                       catalogue_lookup(common_area, module_name_, request.items),
                                       declaration_.fixed_path);
}

bool ModuleFile::is_made_afresh(const FileRequest& request, Creation creation) const {
  return creation == Creation::ANEW_WHEN_ACCELERATED && request.has_mode(OPEN_MODE_ACCELERATED) &&
         !opened_since_close_request_;  // a file only lost for a while keeps its records
}

bool ModuleFile::is_created_when_missing(const FileRequest& request, Creation creation) {
  if (creation == Creation::ANEW_WHEN_ACCELERATED && request.has_mode(OPEN_MODE_ACCELERATED)) {
    return false;
  }
  const bool normal_mode = request.has_mode(OPEN_MODE_NORMAL) || request.items.open_mode == "00p";
  return normal_mode || creation == Creation::IN_EVERY_MODE;
}

Status ModuleFile::data_file_close(CommonArea& common_area) {
  if (!file_.is_open()) return BTR_STATUS_SUCCESS;
  const Status status = file_.close(common_area, bytes_of(data_file_name_),
                                    bytes_of(common_area.*declaration_.owner_name));
  if (status != BTR_STATUS_SUCCESS) report(common_area, BTR_CLOSE, status);
  return status;
}

void ModuleFile::close_request(const FileRequest& request) {
  opened_since_close_request_ = false;
  const Status status = data_file_close(request.common_area);
  const OnClose on_close = declaration_.on_close;
  if (on_close == OnClose::RETURN_STATUS) request.items.status_code = status;

  const bool complains = on_close == OnClose::DELETE_ON_REQUEST_OR_COMPLAIN;
  const bool deletes = complains || on_close == OnClose::DELETE_ON_REQUEST;
  if (deletes && request.items.key_number == KeyNumber{DELETE_ON_CLOSE_KEY}) {
    if (!complains) {
      remove_file(bytes_of(data_file_name_));
    } else if (!remove_keyed_file(request.common_area, bytes_of(data_file_name_)).done) {
      // REMOVE promises nothing of a file that is gone already: the message names only one that
      // the record manager may still find.
      show_message(request.common_area, MESSAGE_FILE_NOT_REMOVED);
    }
  }
}

}  // namespace treasury
