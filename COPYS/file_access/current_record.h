// Remembers the record that a module's caller last read, so as to find it again after a conflict,
// and, in a module that reopens its file for a lock, to take up its place again after the reopen.
//
// The record manager can only be asked for a key's value, and where key 0 allows duplicates a value
// may belong to twins. A repeated Update must never land on the twin, so a record that has one, or
// had one when it was read, is not found again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "COPYS/file_access/file_request.h"
#include "COPYS/file_access/module_declaration.h"
#include "platform/record_manager.h"

namespace treasury {

class CurrentRecord {
 public:
  /// `keeps_place` for a module whose file is closed and reopened in the middle of a request.
  CurrentRecord(RecordKey key_0, bool keeps_place) : key_0_(key_0), keeps_place_(keeps_place) {}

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

  /// Before the file is closed to be reopened: the next open keeps the caller's place, and the
  /// next request that needs a position takes it up again first.
  void keep_place_through_reopen() { place_kept_ = keeps_place_ && place_.is_known(); }
  bool keeps_place_through_reopen() const { return place_kept_; }
  bool needs_place_for(Operation operation) const;

  /// Stands on the caller's record again, in the order of the key that read it, or, when the
  /// caller's own Update or Delete has taken it from there and the operation steps forward, on
  /// the record before the place where it stood, and answers nothing: the request goes to the
  /// file. Where no record stands before that place, the read of the first one from it on answers
  /// the step forward, its record in the request's areas. Answers 80 when the place cannot be
  /// found, and the status of a read that did not come through.
  std::optional<Status> take_up_place(KeyedFile& file, const FileRequest& request);

 private:
  /// Where the caller stands, as far as this module has seen.
  struct Place {
    static constexpr int UNKNOWN = -1;

    bool is_known() const { return !record.empty(); }

    /// As the read left it, the value of the read key first.
    std::string_view key_buffer() const { return has_own_key_buffer ? own_key_buffer : record; }
    /// That value, where the module can tell it; else empty.
    std::string_view key_value() const { return key_buffer().substr(0, key_value_size); }

    int key_number = 0;
    bool has_own_key_buffer = false;  ///< Else the key buffer is the record as it was read.
    std::string own_key_buffer;
    std::size_t key_value_size = 0;
    std::string record;           ///< What the file holds of it, after the caller's own Update too.
    int equals_before = UNKNOWN;  ///< How many records of the same key value come before it.
    bool is_there = true;         ///< False once the caller's Delete or Update took it away.
  };

  std::string_view key_of(std::span<const char> record) const;
  bool has_twin(KeyedFile& file, const FileRequest& request) const;
  bool is_still_under_read_key(KeyedFile& file, const FileRequest& request) const;
  bool read_by_key_0(KeyedFile& file, const FileRequest& request) const;
  bool may_be_twin(KeyedFile& file, const FileRequest& request, Operation step,
                   int key_number) const;

  void follow_place(const FileRequest& request, Operation operation);
  std::string_view read_key_value(const FileRequest& request) const;
  int equals_before_after(Operation operation, int key_number, std::string_view key_value) const;

  RecordKey key_0_;
  std::string key_value_;  ///< Empty while there is no current record.
  int read_key_number_ = 0;
  std::string read_key_value_;  ///< Where the record was read by another key than 0.
  Operation step_to_unseen_side_ = BTR_GET_NEXT;
  bool twin_suspected_ = false;
  bool lost_ = false;

  bool keeps_place_;
  Place place_;
  bool place_kept_ = false;
};

}  // namespace treasury
