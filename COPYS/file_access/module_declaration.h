// Everything in which one file-access module differs from another, besides its record and keys.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "COPYS/file_access/file_creation.h"
#include "records/common_area.h"

namespace treasury {

/// Key 0, which starts the record. After a conflict it is what finds a record again.
struct RecordKey {
  std::size_t length = 0;
  bool has_duplicates = false;
};

constexpr RecordKey unique_key(std::size_t length) {
  return {length, false};
}

constexpr RecordKey key_with_duplicates(std::size_t length) {
  return {length, true};
}

/// When a module that opens its file has it created.
enum class Creation {
  IN_NORMAL_MODE,         ///< When it is missing and the request's mode is normal.
  IN_EVERY_MODE,          ///< When it is missing, after the suite's libraries are loaded.
  ANEW_WHEN_ACCELERATED,  ///< As in normal mode, and afresh in accelerated mode.
};

/// The requests that a rule applies to. `KEY_0` also covers the keys that have no buffer.
enum class KeyBlocks { KEY_0, ALL };

/// What a module does about a locked record.
enum class LockRetry {
  /// Sends the request again at once, with no pause and no count, until the lock is gone.
  UNTIL_RELEASED,
  /// Up to the common area's `lock_retry_limit` times: a Get Next, Update or Delete is sent again
  /// on the position that it met the lock from; a Get Equal, Get Greater or Equal or Insert, which
  /// need none, after the file is closed and reopened. Any other request answers the lock at once.
  LIMITED,
};

/// What a close request does beyond closing.
enum class OnClose {
  NOTHING,
  RETURN_STATUS,
  DELETE_ON_REQUEST,              ///< With `DELETE_ON_CLOSE_KEY`; a failure passes in silence.
  DELETE_ON_REQUEST_OR_COMPLAIN,  ///< The same, but a failure is shown to the user.
};

/// Finds one field in a module's record area.
using FieldInRecord = std::span<char> (*)(void* record);

namespace detail {

template <class Record, class Member>
Record& record_with(Member Record::* /*member*/, void* record) {
  return *static_cast<Record*>(record);
}

}  // namespace detail

/// `field<&BankRecord::bank_name>`; further members lead into a group.
template <auto MEMBER, auto... INNER_MEMBERS>
std::span<char> field(void* record) {
  return bytes_of(((detail::record_with(MEMBER, record).*MEMBER).*....*INNER_MEMBERS));
}

struct ModuleDeclaration {
  /// The module's own spellings of its name: in the audit log and, where it is not the upper-case
  /// one, in error reports and before its creator.
  std::string_view audit_name = {};
  std::string_view label = {};

  RecordKey key_0 = {};

  /// Lies on the data drive, and takes the catalogue path's place in installation "HOLV".
  std::string_view fixed_path = {};

  Creator creator = {};
  Creation creation = Creation::IN_NORMAL_MODE;

  /// Cleaned in this order before every Insert and Update.
  std::array<FieldInRecord, 8> cleaned_fields = {};
  KeyBlocks cleans_in = KeyBlocks::ALL;

  /// Where an Update that meets another station's change is repeated over it.
  KeyBlocks overrides_conflicts_in = KeyBlocks::KEY_0;

  LockRetry lock_retry = LockRetry::UNTIL_RELEASED;
  OnClose on_close = OnClose::NOTHING;
  OwnerName CommonArea::*owner_name = &CommonArea::btrieve_owner_name;
};

}  // namespace treasury
