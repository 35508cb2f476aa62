// Reads create specifications and cuts keys out of records.
#include "standin/record_manager/layout.h"

#include "standin/record_manager/failure.h"

namespace treasury::standin {
namespace {

// Turns the bytes of a create specification into a checked layout and uses it to pick key values
// out of records. Parsing eats the text from the front, the header first and then segment by
// segment, and both ways of making a layout end in `is_sound`. The key methods rely on that check
// without repeating it, so they need a key number that exists and records of full length.
constexpr std::size_t MOST_KEYS = 119;
constexpr std::size_t LONGEST_KEY = 255;

/// Takes the next entry off the specification.
template <class Entry>
std::optional<Entry> take(std::string_view& specification) {
  if (specification.size() < sizeof(Entry)) return std::nullopt;
  const auto entry = from_text<Entry>(specification);
  specification.remove_prefix(sizeof(Entry));
  return entry;
}

std::optional<KeyDefinition> take_key(std::string_view& specification) {
  KeyDefinition key;
  while (const auto segment = take<SpecificationSegment>(specification)) {
    const std::uint16_t flags = segment->key_flags.value();
    key.segments.push_back({segment->key_position.value(), segment->key_length.value()});
    // The last segment's flags decide for the whole key, as each round overwrites the one before.
    // Two segments, the first with only the segmented flag and the second with only the duplicates
    // flag, make one key that allows duplicates and is not modifiable.
    key.uniqueness = (flags & KEY_FLAG_DUPLICATES) != 0 ? DUPLICATES : UNIQUE;
    key.modifiable = (flags & KEY_FLAG_MODIFIABLE) != 0;
    if ((flags & KEY_FLAG_SEGMENTED) == 0) return key;
  }
  return std::nullopt;
}

std::string_view segment_of(std::string_view record, const KeySegment& segment) {
  return record.substr(segment.position - 1U, segment.length);
}

}  // namespace

std::optional<Layout> Layout::parse(std::string_view specification) {
  const auto header = take<SpecificationHeader>(specification);
  if (!header) return std::nullopt;

  Layout layout;
  layout.record_length_ = header->record_length.value();
  // A count of 0 leaves no keys, which `is_sound` refuses; a count too large runs out of text in
  // `take_key`.
  while (layout.keys_.size() < header->key_count.value()) {
    auto key = take_key(specification);
    if (!key) return std::nullopt;
    layout.keys_.push_back(std::move(*key));
  }
  if (!layout.is_sound()) return std::nullopt;
  return layout;
}

Layout Layout::with_leading_key(std::size_t record_length, std::size_t key_length) {
  Layout layout;
  layout.record_length_ = record_length;
  layout.keys_ = {{UNIQUE, {{1, static_cast<std::uint16_t>(key_length)}}}};
  // The cast above may have cut the key length, but then this throws: 65541 would become 5, yet it
  // exceeds any record length allowed here.
  if (record_length > UINT16_MAX || key_length > record_length || !layout.is_sound()) {
    throw Failure{BTR_STATUS_WRONG_DATA_LENGTH};
  }
  return layout;
}

bool Layout::is_sound() const {
  const auto lies_in_record = [this](const KeySegment& segment) {
    // Positions count from 1, and 0 must be ruled out before the subtraction wraps. In an 80-byte
    // record a length of 10 fits at 71 (70 + 10 = 80) but not at 72.
    return segment.position >= 1 && segment.length >= 1 &&
           segment.position - 1U + segment.length <= record_length_;
  };
  if (keys_.empty() || keys_.size() > MOST_KEYS) return false;
  for (int number = 0; has_key(number); ++number) {
    if (key_length(number) > LONGEST_KEY) return false;
    if (!std::ranges::all_of(keys_[number].segments, lies_in_record)) return false;
  }
  return true;
}

std::string Layout::specification() const {
  return CreateSpecification{keys_}.encode(record_length_, 0);
}

std::size_t Layout::key_length(int number) const {
  std::size_t length = 0;
  for (const KeySegment& segment : keys_[number].segments) length += segment.length;
  return length;
}

void Layout::extract_key(int number, std::string_view record, std::string& value) const {
  value.clear();
  for (const KeySegment& segment : keys_[number].segments) value += segment_of(record, segment);
}

bool Layout::changes_fixed_key(std::string_view before, std::string_view after) const {
  const auto changes = [&](const KeySegment& segment) {
    return segment_of(before, segment) != segment_of(after, segment);
  };
  return std::ranges::any_of(keys_, [&](const KeyDefinition& key) {
    return !key.modifiable && std::ranges::any_of(key.segments, changes);
  });
}

}  // namespace treasury::standin
