// The reads and writes of one open file.
#include "standin/record_manager/cursor.h"

#include <limits>

#include "standin/record_manager/failure.h"

namespace treasury::standin {
namespace {

// Places before and after all the duplicates of a value.
constexpr RowId BEFORE_ALL = 0;
constexpr RowId AFTER_ALL = std::numeric_limits<RowId>::max();

}  // namespace

Cursor::Cursor(std::shared_ptr<DataFile> file, OpenMode mode, Writes writes)
    : file_(std::move(file)), mode_(mode), writes_(writes) {
  // If this throws, the destructor does not run, so the count of exclusive opens is not lowered
  // for an open that never raised it.
  if (mode_ == OPEN_MODE_EXCLUSIVE) file_->begin_exclusive_open();
}

Cursor::~Cursor() {
  // A failing commit must not throw out of a destructor, so its status is dropped. It comes before
  // the exclusive claim is given back.
  status_of([this] { close(); });
  if (mode_ == OPEN_MODE_EXCLUSIVE) file_->end_exclusive_open();
}

void Cursor::close() {
  // The mode is switched before the commit, so a second close, such as the destructor's, does
  // nothing even if the first one failed.
  if (std::exchange(writes_, Writes::AT_ONCE) == Writes::GATHERED) file_->commit_gathered_writes();
}

const Layout& Cursor::layout() const {
  file_->require_in_place();
  return file_->layout();
}

Status Cursor::read(Operation operation, int key_number, std::string_view key) {
  switch (operation) {
    case BTR_GET_EQUAL:
      return find(key_number, key);
    case BTR_GET_NEXT:
      return step(Direction::FORWARD, key_number);
    case BTR_GET_PREVIOUS:
      return step(Direction::BACKWARD, key_number);
    case BTR_GET_GREATER:
      // The search starts just beyond the pair of key and row id. AFTER_ALL therefore skips every
      // duplicate of the key, while BEFORE_ALL below lets them in.
      return seek({key_number, Direction::FORWARD, key, AFTER_ALL});
    case BTR_GET_GREATER_OR_EQUAL:
      return seek({key_number, Direction::FORWARD, key, BEFORE_ALL});
    case BTR_GET_LESS:
      return seek({key_number, Direction::BACKWARD, key, BEFORE_ALL});
    case BTR_GET_LESS_OR_EQUAL:
      return seek({key_number, Direction::BACKWARD, key, AFTER_ALL});
    case BTR_GET_FIRST:
      return seek({key_number, Direction::FORWARD, "", BEFORE_ALL});
    case BTR_GET_LAST:
      // A key filled with FF bytes sorts at or after every stored value, so the backward search
      // from it meets the last record.
      key_.assign(layout().key_length(key_number), '\xFF');
      return seek({key_number, Direction::BACKWARD, key_, AFTER_ALL});
    default:
      return BTR_STATUS_UNKNOWN_OPERATION;
  }
}

Status Cursor::find(int key_number, std::string_view key) {
  Status status = BTR_STATUS_KEY_NOT_FOUND;
  file_->table().find(key_number, key, [&](RowId id, std::string_view record) {
    stand_on(id, record, key_number);
    status = BTR_STATUS_SUCCESS;
  });
  return status;
}

Status Cursor::seek(const Seek& seek) {
  Status status = BTR_STATUS_END_OF_FILE;
  file_->table().scan(seek, 1, [&](RowId id, std::string_view record) {
    stand_on(id, record, seek.key_number);
    status = BTR_STATUS_SUCCESS;
  });
  return status;
}

Status Cursor::step(Direction direction, int key_number) {
  if (!position_) return BTR_STATUS_NO_CURRENT_RECORD;
  // After a read by key 0 and an Update naming key 1, a step by either key goes on, but key 2
  // answers 7.
  if (key_number != position_->key_number && key_number != position_->changed_by_key_number) {
    return BTR_STATUS_DIFFERENT_KEY;
  }
  // The key comes from the record as it was read, so an Update that changes the key does not move
  // the place from which the walk continues.
  layout().extract_key(key_number, record_as_read_, key_);
  const Seek place{key_number, direction, key_, position_->id};
  if (direction == Direction::BACKWARD) return seek(place);

  const auto next = read_ahead_.next(*file_, place);
  if (!next) return BTR_STATUS_END_OF_FILE;
  stand_on(next->id, next->record, key_number);
  return BTR_STATUS_SUCCESS;
}

void Cursor::stand_on(RowId id, std::string_view record, int key_number) {
  position_ = {id, key_number, key_number};
  record_as_read_ = record;
  record_ = record;
}

void Cursor::require_writable() const {
  if (mode_ == OPEN_MODE_READ_ONLY) throw Failure{BTR_STATUS_READ_ONLY};
}

void Cursor::require_current_record() const {
  // After a Delete the position remains, so a step still works, but a second Delete or an Update
  // answers 8.
  if (!position_ || !position_->has_record) throw Failure{BTR_STATUS_NO_CURRENT_RECORD};
}

Table& Cursor::table_to_change(Transaction* transaction) {
  file_->require_in_place();
  // An accelerated open stays out of a transaction, unless another open has drawn the file into it.
  if (transaction != nullptr && (mode_ != OPEN_MODE_ACCELERATED || file_->in_transaction())) {
    transaction->join(file_);
  } else if (writes_ == Writes::GATHERED) {
    file_->gather_writes();
  } else {
    // Commits what another cursor has gathered on this file, since this write would otherwise wait
    // in that uncommitted batch.
    file_->commit_gathered_writes();
  }
  return file_->table_to_change();
}

void Cursor::insert(std::string_view record, int key_number, Transaction* transaction) {
  require_writable();
  stand_on(table_to_change(transaction).insert(record), record, key_number);
}

void Cursor::update(std::string_view record, int key_number, Transaction* transaction) {
  require_writable();
  require_current_record();
  // Checked before table_to_change, so a refused Update neither joins a transaction nor starts
  // gathering.
  if (layout().changes_fixed_key(record_, record)) throw Failure{BTR_STATUS_KEY_NOT_MODIFIABLE};
  // The row is changed only if it still holds record_. If another station has altered it since,
  // the answer is 80.
  if (!table_to_change(transaction).update(position_->id, record_, record)) {
    throw Failure{BTR_STATUS_CONFLICT};
  }
  // record_as_read_ keeps the old contents for stepping, while the next Update or Delete compares
  // the row with these new ones.
  record_ = record;
  position_->changed_by_key_number = key_number;
}

void Cursor::erase(int key_number, Transaction* transaction) {
  require_writable();
  require_current_record();
  if (!table_to_change(transaction).erase(position_->id, record_)) {
    throw Failure{BTR_STATUS_CONFLICT};
  }
  // The row id stays in the position, so the next step starts from where the deleted record stood.
  position_->has_record = false;
  position_->changed_by_key_number = key_number;
}

void Cursor::erase_all() {
  table_to_change(nullptr).erase_all();
}

}  // namespace treasury::standin
