// Remembers the record that a module's caller last read, so as to find it again after a conflict.
//
// The record manager can only be asked for a key's value, and where key 0 allows duplicates a value
// may belong to twins. A repeated Update must never land on the twin, so a record that has one, or
// had one when it was read, is not found again.
#pragma once

#include <string>
#include <string_view>

#include "COPYS/file_access/file_request.h"
#include "COPYS/file_access/module_declaration.h"
#include "platform/record_manager.h"

namespace treasury {

class CurrentRecord {
 public:
  explicit CurrentRecord(RecordKey key_0) : key_0_(key_0) {}

  /// Takes note of a request that succeeded.
  void follow(const FileRequest& request);

  /// When the file is opened, and so has no position.
  void forget();

  /// Reads the record again, for an Update that met another station's change. False when it is
  /// gone or cannot be told from another.
  bool conflict_reread(KeyedFile& file, const FileRequest& request);

  /// Whether the operation needs a position that a failed re-read has spoilt: it would change
  /// another record, or step past one. Any other read sets the position right again.
  bool is_lost_for(Operation operation) const;

 private:
  std::string_view key_of(std::span<const char> record) const;
  bool has_twin(KeyedFile& file, const FileRequest& request) const;
  bool is_still_under_read_key(KeyedFile& file, const FileRequest& request) const;
  bool read_by_key_0(KeyedFile& file, const FileRequest& request) const;
  bool may_be_twin(KeyedFile& file, const FileRequest& request, Operation step,
                   int key_number) const;

  RecordKey key_0_;
  std::string key_value_;  ///< Empty while there is no current record.
  int read_key_number_ = 0;
  std::string read_key_value_;  ///< Where the record was read by another key than 0.
  Operation step_to_unseen_side_ = BTR_GET_NEXT;
  bool twin_suspected_ = false;
  bool lost_ = false;
};

}  // namespace treasury
