// The re-read after a conflict.
#include "COPYS/file_access/current_record.h"

namespace treasury {
namespace {

using ScratchRecord = Text<4096>;
using ScratchKey = Text<255>;

/// Whether the operation comes upon duplicates from their last to their first.
bool arrives_from_behind(Operation operation) {
  return operation == BTR_GET_PREVIOUS || operation == BTR_GET_LESS ||
         operation == BTR_GET_LESS_OR_EQUAL || operation == BTR_GET_LAST || operation == BTR_INSERT;
}

bool is_step(Operation operation) {
  return operation == BTR_GET_NEXT || operation == BTR_GET_PREVIOUS;
}

/// Whether the operation reaches a record by its place in the file rather than by a key, and so
/// tells nothing of the twins on either side of it.
bool reaches_by_place(Operation operation) {
  return operation == BTR_GET_DIRECT || operation == BTR_STEP_NEXT;
}

Status read_until_unlocked(KeyedFile& file, CommonArea& common_area, Operation operation,
                           ScratchRecord& record, std::span<char> key, int key_number) {
  return until_unlocked(
      [&] { return file.request(common_area, operation, bytes_of(record), key, key_number); });
}

}  // namespace

std::string_view CurrentRecord::key_of(std::span<const char> record) const {
  return text_of(record.first(key_0_.length));
}

void CurrentRecord::follow(const FileRequest& request) {
  const Operation operation = unbiased(request.operation());
  const std::string_view key_value = key_of(request.record_area);
  if (is_read(operation) || operation == BTR_INSERT || reaches_by_place(operation)) {
    twin_suspected_ =
        reaches_by_place(operation) || (is_step(operation) && key_value == key_value_);
    step_to_unseen_side_ = arrives_from_behind(operation) ? BTR_GET_PREVIOUS : BTR_GET_NEXT;
    read_key_number_ = request.key_number();
    if (read_key_number_ != 0) read_key_value_ = text_of(request.key_buffer);
    lost_ = false;
    key_value_ = key_value;
  } else if (operation == BTR_UPDATE && key_value != key_value_) {
    twin_suspected_ = true;  // it has moved, and nothing is known of its new neighbours
    key_value_ = key_value;
  }
}

void CurrentRecord::forget() {
  key_value_.clear();
  twin_suspected_ = false;
  lost_ = false;
}

bool CurrentRecord::is_lost_for(Operation operation) const {
  if (!lost_) return false;
  const Operation plain = unbiased(operation);
  return plain == BTR_UPDATE || plain == BTR_DELETE || (is_step(plain) && key_0_.has_duplicates);
}

bool CurrentRecord::conflict_reread(KeyedFile& file, const FileRequest& request) {
  if (key_value_.empty()) key_value_ = key_of(request.record_area);
  lost_ = (key_0_.has_duplicates && has_twin(file, request)) || !read_by_key_0(file, request);
  read_key_number_ = 0;
  step_to_unseen_side_ = BTR_GET_NEXT;
  return !lost_;
}

/// Looks first beside the place where the record was read, which shows a twin even when the record
/// itself has been deleted. In the order of another key twins need not be neighbours.
bool CurrentRecord::has_twin(KeyedFile& file, const FileRequest& request) const {
  if (twin_suspected_ || may_be_twin(file, request, step_to_unseen_side_, read_key_number_)) {
    return true;
  }
  if (read_key_number_ == 0) return false;
  return !is_still_under_read_key(file, request) ||
         (read_by_key_0(file, request) && may_be_twin(file, request, BTR_GET_NEXT, 0));
}

/// If it is not, a record that key 0 finds may be a twin that has outlived it.
bool CurrentRecord::is_still_under_read_key(KeyedFile& file, const FileRequest& request) const {
  const ScratchKey key_as_read = read_key_value_;
  ScratchKey key = key_as_read;
  ScratchRecord record;
  for (Operation read = BTR_GET_EQUAL;; read = BTR_GET_NEXT) {
    const Status status = read_until_unlocked(file, request.common_area, read, record,
                                              bytes_of(key), read_key_number_);
    if (status != BTR_STATUS_SUCCESS || key != key_as_read) return false;
    if (key_of(bytes_of(record)) == key_value_) return true;
  }
}

bool CurrentRecord::may_be_twin(KeyedFile& file, const FileRequest& request, Operation step,
                                int key_number) const {
  ScratchRecord neighbour;
  ScratchKey key;
  const Status status =
      read_until_unlocked(file, request.common_area, step, neighbour, bytes_of(key), key_number);
  if (status == BTR_STATUS_END_OF_FILE) return false;
  return status != BTR_STATUS_SUCCESS || key_of(bytes_of(neighbour)) == key_value_;
}

bool CurrentRecord::read_by_key_0(KeyedFile& file, const FileRequest& request) const {
  ScratchRecord scratch_record;
  ScratchKey key_as_read = key_value_;
  const bool update_keeps_key = key_of(request.record_area) == key_value_;
  const std::span<char> key = update_keeps_key ? request.record_area : bytes_of(key_as_read);
  return read_until_unlocked(file, request.common_area, BTR_GET_EQUAL, scratch_record, key, 0) ==
         BTR_STATUS_SUCCESS;
}

}  // namespace treasury
