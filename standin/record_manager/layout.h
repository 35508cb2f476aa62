// A keyed file's record length and keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/create_specification.h"

namespace treasury::standin {

class Layout {
 public:
  /// Nothing for a specification that is cut short or makes no sense. Its unused bytes, page size
  /// and file flags play no part.
  static std::optional<Layout> parse(std::string_view specification);

  /// One unique key at the start of the record.
  static Layout with_leading_key(std::size_t record_length, std::size_t key_length);

  /// What `parse` takes.
  std::string specification() const;

  std::size_t record_length() const { return record_length_; }
  const std::vector<KeyDefinition>& keys() const { return keys_; }
  bool has_key(int number) const { return number >= 0 && number < std::ssize(keys_); }
  std::size_t key_length(int number) const;

  /// Puts the record's value of a key, its segments joined, into `value`.
  void extract_key(int number, std::string_view record, std::string& value) const;

  bool changes_fixed_key(std::string_view before, std::string_view after) const;

  bool operator==(const Layout&) const = default;

 private:
  bool is_sound() const;

  std::size_t record_length_ = 0;
  std::vector<KeyDefinition> keys_;
};

}  // namespace treasury::standin
