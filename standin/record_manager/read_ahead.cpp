// Batches start at one record and double while a pass goes on undisturbed.
#include "standin/record_manager/read_ahead.h"

#include <algorithm>

namespace treasury::standin {
namespace {

// Serves records one at a time from a buffered batch and runs a new scan when the batch is used up
// or the caller's place is not where the last record left it.
constexpr std::size_t LARGEST_BATCH = 256;

}  // namespace

std::optional<ReadAhead::Row> ReadAhead::next(DataFile& file, const Seek& place) {
  if (!continues(file, place)) {
    fetch(file, place, 1);
  } else if (taken_ == ids_.size()) {
    // The batch just used up sets the next size: 1, 2, 4 and so on up to 256, then 256 each time.
    fetch(file, place, std::min(2 * taken_, LARGEST_BATCH));
  }
  if (ids_.empty()) return std::nullopt;

  const std::size_t length = file.layout().record_length();
  // Records lie end to end: with a length of 80, the third starts at byte 160.
  const Row row{ids_[taken_], std::string_view{records_}.substr(taken_ * length, length)};
  ++taken_;
  file.layout().extract_key(key_number_, row.record, last_key_);
  return row;
}

bool ReadAhead::continues(const DataFile& file, const Seek& place) const {
  // `fetch` sets `taken_` to 0, so after an empty scan the next call scans again.
  return taken_ > 0 && place.key_number == key_number_ && place.id == ids_[taken_ - 1] &&
         place.key == last_key_ && file.version() == version_;
}

void ReadAhead::fetch(DataFile& file, const Seek& place, std::size_t count) {
  key_number_ = place.key_number;
  ids_.clear();
  records_.clear();
  taken_ = 0;
  file.table().scan(place, count, [&](RowId id, std::string_view record) {
    if (ids_.empty()) version_ = file.version();  // under the scan's lock, so it is the batch's
    ids_.push_back(id);
    records_ += record;
  });
}

}  // namespace treasury::standin
