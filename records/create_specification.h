// The file specification that the record manager's Create takes: a header, then one entry for
// each key segment.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/fields.h"

namespace treasury {

inline constexpr std::uint16_t KEY_FLAG_DUPLICATES = 1;
inline constexpr std::uint16_t KEY_FLAG_MODIFIABLE = 2;
inline constexpr std::uint16_t KEY_FLAG_SEGMENTED = 16;  ///< Another segment of the key follows.

inline constexpr std::uint16_t FILE_FLAG_DATA_COMPRESSION = 8;
inline constexpr std::uint16_t FILE_FLAG_BALANCED_INDEXES = 32;

struct SpecificationHeader {
  Binary16 record_length;
  Binary16 page_size;
  Binary16 key_count;
  Unused<4> unused_7;
  Binary16 file_flags;
  Unused<4> unused_13;
};
static_assert(sizeof(SpecificationHeader) == 16);

struct SpecificationSegment {
  Binary16 key_position;
  Binary16 key_length;
  Binary16 key_flags;
  Unused<10> unused_7;
};
static_assert(sizeof(SpecificationSegment) == 16);

struct KeySegment {
  std::uint16_t position;  ///< 1-based, in the record.
  std::uint16_t length;

  bool operator==(const KeySegment&) const = default;
};

enum Uniqueness { UNIQUE, DUPLICATES };

struct KeyDefinition {
  Uniqueness uniqueness = UNIQUE;
  std::vector<KeySegment> segments;
  bool modifiable = true;

  bool operator==(const KeyDefinition&) const = default;
};

/// What a Create needs besides the record length and the page size.
struct CreateSpecification {
  std::vector<KeyDefinition> keys;
  std::uint16_t file_flags = 0;
  char fill = '\0';  ///< Stands in every byte that is not used.

  /// The length of the Create's data buffer: the header and an entry for each segment.
  std::size_t encoded_size() const {
    std::size_t size = sizeof(SpecificationHeader);
    for (const KeyDefinition& key : keys)
      size += key.segments.size() * sizeof(SpecificationSegment);
    return size;
  }

  /// Writes the data buffer of the Create into the first `encoded_size()` bytes of `buffer`, which
  /// must have them, and returns those.
  std::span<char> encode(Binary16 record_length, Binary16 page_size, std::span<char> buffer) const {
    auto header = filled_with<SpecificationHeader>(fill);
    header.record_length = record_length;
    header.page_size = page_size;
    header.key_count = keys.size();
    header.file_flags = file_flags;

    std::span<char> rest = put(buffer, header);
    for (const KeyDefinition& key : keys) {
      for (const KeySegment& segment : key.segments) {
        auto entry = filled_with<SpecificationSegment>(fill);
        entry.key_position = segment.position;
        entry.key_length = segment.length;
        entry.key_flags = (key.uniqueness == DUPLICATES ? KEY_FLAG_DUPLICATES : 0) +
                          (key.modifiable ? KEY_FLAG_MODIFIABLE : 0) +
                          (&segment != &key.segments.back() ? KEY_FLAG_SEGMENTED : 0);
        rest = put(rest, entry);
      }
    }
    return buffer.first(buffer.size() - rest.size());
  }

  /// The same in a buffer of its own.
  std::string encode(Binary16 record_length, Binary16 page_size) const {
    std::string buffer(encoded_size(), '\0');
    encode(record_length, page_size, buffer);
    return buffer;
  }

 private:
  template <class Entry>
  static std::span<char> put(std::span<char> buffer, const Entry& entry) {
    const std::string_view bytes = text_of(entry);
    std::ranges::copy(bytes, buffer.begin());
    return buffer.subspan(bytes.size());
  }
};

}  // namespace treasury
