// The re-read after a conflict, and the place taken up again after a reopen.
#include "COPYS/file_access/current_record.h"

#include <algorithm>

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

bool needs_position(Operation operation) {
  return is_step(operation) || operation == BTR_UPDATE || operation == BTR_DELETE;
}

/// Goes through the records that share a key value, in the key's order from the first. Its key
/// buffer starts as a copy of the place's, so it holds that value again only while the records
/// that the record manager writes back into it share it.
class EqualsWalk {
 public:
  EqualsWalk(KeyedFile& file, CommonArea& common_area, std::string_view key_buffer, int key_number)
      : file_(file),
        common_area_(common_area),
        value_(key_buffer),
        key_(key_buffer),
        key_number_(key_number) {}

  /// 9 when there is none, or no more.
  Status first() {
    equals_before_ = 0;
    key_ = value_;
    const Status status = read(BTR_GET_EQUAL);
    return status == BTR_STATUS_KEY_NOT_FOUND ? BTR_STATUS_END_OF_FILE : status;
  }
  Status next() {
    const Status status = read(BTR_GET_NEXT);
    if (status == BTR_STATUS_SUCCESS && key_ != value_) return BTR_STATUS_END_OF_FILE;
    if (status == BTR_STATUS_SUCCESS) ++equals_before_;
    return status;
  }

  /// Stands on the record that has so many of the value before it.
  Status go_to(int equals_before) {
    Status status = first();
    while (status == BTR_STATUS_SUCCESS && equals_before_ < equals_before) status = next();
    return status;
  }

  /// Stands on the last record before the value. 9 when there is none.
  Status go_before() {
    key_ = value_;
    return read(BTR_GET_LESS);
  }

  /// Stands on the first record of the value or after it. 9 when there is none.
  Status go_from() {
    key_ = value_;
    return read(BTR_GET_GREATER_OR_EQUAL);
  }

  /// Hands the record that the walk stands on to the request, as the request's own read would.
  void hand_over(const FileRequest& request) const {
    std::ranges::copy(text_of(record_).substr(0, request.record_area.size()),
                      request.record_area.begin());
    if (request.has_own_key_buffer) {
      std::ranges::copy(std::string_view{key_}.substr(0, request.key_buffer.size()),
                        request.key_buffer.begin());
    }
  }

  std::string_view record() const { return text_of(record_); }
  int equals_before() const { return equals_before_; }

 private:
  Status read(Operation operation) {
    return file_.request(common_area_, operation, bytes_of(record_), key_, key_number_);
  }

  KeyedFile& file_;
  CommonArea& common_area_;
  std::string_view value_;
  std::string key_;
  int key_number_;
  int equals_before_ = 0;
  ScratchRecord record_;
};

/// Nothing stands before the place, so what follows it is the first record of the key's order
/// from its value on: that read answers the step forward, its record in the request's areas.
Status read_first_from_place(EqualsWalk& walk, const FileRequest& request) {
  const Status status = walk.go_from();
  if (status == BTR_STATUS_SUCCESS) walk.hand_over(request);
  return status;
}

/// After the read that stands on the place: nothing while it stands there, 80 when the record is
/// not there to stand on.
std::optional<Status> answer_after_standing(Status status) {
  if (status == BTR_STATUS_SUCCESS) return std::nullopt;
  if (status == BTR_STATUS_END_OF_FILE || status == BTR_STATUS_KEY_NOT_FOUND) {
    return BTR_STATUS_CONFLICT;
  }
  return status;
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
  if (keeps_place_) follow_place(request, operation);
  const std::string_view key_value = key_of(request.record_area);
  if (is_read(operation) || operation == BTR_INSERT) {
    twin_suspected_ = is_step(operation) && key_value == key_value_;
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
  place_ = {};
  place_kept_ = false;
}

bool CurrentRecord::is_lost_for(Operation operation) const {
  if (!lost_) return false;
  const Operation plain = unbiased(operation);
  return plain == BTR_UPDATE || plain == BTR_DELETE || (is_step(plain) && key_0_.has_duplicates);
}

bool CurrentRecord::conflict_reread(KeyedFile& file, const FileRequest& request) {
  if (key_value_.empty()) key_value_ = key_of(request.record_area);
  lost_ = (key_0_.has_duplicates && has_twin(file, request)) || !read_by_key_0(file, request);
  place_kept_ = false;  // the file stands on the record by key 0 now, or the record is lost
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

bool CurrentRecord::needs_place_for(Operation operation) const {
  return place_kept_ && needs_position(unbiased(operation));
}

void CurrentRecord::follow_place(const FileRequest& request, Operation operation) {
  place_kept_ = false;
  const std::string_view key_value = read_key_value(request);
  if (is_read(operation) || operation == BTR_INSERT) {
    place_.equals_before = equals_before_after(operation, request.key_number(), key_value);
    place_.key_number = request.key_number();
    // Where the key buffer is the record area, one copy serves for both.
    place_.has_own_key_buffer = request.has_own_key_buffer;
    if (request.has_own_key_buffer) place_.own_key_buffer = text_of(request.key_buffer);
    place_.record = text_of(request.record_area);
    place_.key_value_size = key_value.size();
    place_.is_there = true;
  } else if (operation == BTR_UPDATE) {
    if (!place_.has_own_key_buffer) {
      place_.own_key_buffer = place_.record;  // the key buffer stays as the read left it
      place_.has_own_key_buffer = true;
    }
    place_.record = text_of(request.record_area);
    if (request.key_number() == place_.key_number && !key_value.empty()) {
      place_.is_there = key_value == place_.key_value();
    }
  } else if (operation == BTR_DELETE) {
    place_.is_there = false;
  }
}

/// What the key buffer holds after a read by its own key, or the record's start for key 0.
std::string_view CurrentRecord::read_key_value(const FileRequest& request) const {
  if (request.has_own_key_buffer) return text_of(request.key_buffer);
  return request.key_number() == 0 ? key_of(request.record_area) : std::string_view{};
}

int CurrentRecord::equals_before_after(Operation operation, int key_number,
                                       std::string_view key_value) const {
  switch (operation) {
    case BTR_GET_EQUAL:
    case BTR_GET_GREATER_OR_EQUAL:
    case BTR_GET_GREATER:
    case BTR_GET_FIRST:
      return 0;  // they all come to the first record of a value
    case BTR_GET_NEXT:
    case BTR_GET_PREVIOUS:
      break;
    default:
      return Place::UNKNOWN;
  }
  const Place& from = place_;
  if (key_number != from.key_number || key_value.empty() || from.key_value_size == 0) {
    return Place::UNKNOWN;
  }
  if (key_value != from.key_value()) return operation == BTR_GET_NEXT ? 0 : Place::UNKNOWN;
  if (from.equals_before == Place::UNKNOWN) return Place::UNKNOWN;
  if (operation == BTR_GET_NEXT) return from.equals_before + (from.is_there ? 1 : 0);
  return from.equals_before > 0 ? from.equals_before - 1 : Place::UNKNOWN;
}

/// Identical records cannot be told apart but by their order, so of those the one nearest the
/// order in which the caller came upon it is taken.
std::optional<Status> CurrentRecord::take_up_place(KeyedFile& file, const FileRequest& request) {
  EqualsWalk walk{file, request.common_area, place_.key_buffer(), place_.key_number};
  const int expected = std::max(place_.equals_before, 0);
  int found_before = Place::UNKNOWN;
  int equals = 0;
  Status status = walk.first();
  for (; status == BTR_STATUS_SUCCESS; status = walk.next()) {
    ++equals;
    if (!place_.is_there || walk.record().substr(0, place_.record.size()) != place_.record) {
      continue;
    }
    const int found = walk.equals_before();
    if (found < expected) {
      found_before = found;
    } else if (found_before == Place::UNKNOWN || found - expected <= expected - found_before) {
      place_kept_ = false;
      return std::nullopt;
    } else {
      break;
    }
  }
  if (status != BTR_STATUS_SUCCESS && status != BTR_STATUS_END_OF_FILE) return status;

  if (found_before != Place::UNKNOWN) {
    status = walk.go_to(found_before);
  } else if (!place_.is_there && place_.equals_before != Place::UNKNOWN &&
             unbiased(request.operation()) == BTR_GET_NEXT) {
    // What followed the place where the record stood follows the record before it now.
    const int before = std::min(place_.equals_before, equals) - 1;
    status = before >= 0 ? walk.go_to(before) : walk.go_before();
    if (before < 0 && status == BTR_STATUS_END_OF_FILE &&
        request.key_number() == place_.key_number) {
      status = read_first_from_place(walk, request);
      place_kept_ = status != BTR_STATUS_SUCCESS && status != BTR_STATUS_END_OF_FILE;
      return status;
    }
  } else {
    return BTR_STATUS_CONFLICT;  // changed or taken away by another station
  }
  if (status == BTR_STATUS_SUCCESS) place_kept_ = false;
  return answer_after_standing(status);
}

}  // namespace treasury
