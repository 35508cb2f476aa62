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
  if (is_read(operation) || operation == BTR_INSERT) {
    const bool is_step = operation == BTR_GET_NEXT || operation == BTR_GET_PREVIOUS;
    came_from_twin_ = is_step && key_value == key_value_;
    step_to_unseen_side_ = arrives_from_behind(operation) ? BTR_GET_PREVIOUS : BTR_GET_NEXT;
    read_key_number_ = request.key_number();
    lost_ = false;
    key_value_ = key_value;
  } else if (operation == BTR_UPDATE) {
    key_value_ = key_value;
  }
}

void CurrentRecord::forget() {
  key_value_.clear();
  came_from_twin_ = false;
  lost_ = false;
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
  if (came_from_twin_ || may_be_twin(file, request, step_to_unseen_side_, read_key_number_)) {
    return true;
  }
  return read_key_number_ != 0 && read_by_key_0(file, request) &&
         may_be_twin(file, request, BTR_GET_NEXT, 0);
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
