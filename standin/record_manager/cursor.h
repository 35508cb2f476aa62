// One open of a keyed file, with its mode and its position.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standin/record_manager/data_file.h"
#include "standin/record_manager/read_ahead.h"
#include "standin/record_manager/transaction.h"

namespace treasury::standin {

enum class Writes { AT_ONCE, GATHERED };

/// Key numbers and the lengths of keys and records are the caller's to check against `layout()`.
/// An operation that fails, on a lock too, leaves the position where it was.
class Cursor {
 public:
  Cursor(std::shared_ptr<DataFile> file, OpenMode mode, Writes writes);
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  ~Cursor();

  /// Fails with 3006 once the station has replaced, removed or renamed the file.
  const Layout& layout() const;

  bool has_position() const { return position_.has_value(); }

  /// The record last read or written.
  std::string_view record() const { return record_; }

  /// `key` is read only by the operations that search for a value.
  Status read(Operation operation, int key_number, std::string_view key);

  /// `transaction` is the station's open one, if any.
  void insert(std::string_view record, int key_number, Transaction* transaction);
  void update(std::string_view record, int key_number, Transaction* transaction);
  void erase(int key_number, Transaction* transaction);
  void erase_all();

  /// Makes the gathered writes durable.
  void close();

 private:
  /// Where the record stood when it was read, whatever has become of it since.
  struct Position {
    RowId id;
    int key_number;
    int changed_by_key_number;  ///< The key that the last Update or Delete named.
    bool has_record = true;
  };

  Status step(Direction direction, int key_number);
  Status seek(const Seek& seek);
  Status find(int key_number, std::string_view key);
  void stand_on(RowId id, std::string_view record, int key_number);
  void require_current_record() const;
  void require_writable() const;
  Table& table_to_change(Transaction* transaction);

  std::shared_ptr<DataFile> file_;
  OpenMode mode_;
  Writes writes_;
  std::optional<Position> position_;
  std::string record_as_read_;  ///< Its keys are the position's.
  std::string record_;          ///< What the row must still hold to be changed.
  std::string key_;
  ReadAhead read_ahead_;
};

}  // namespace treasury::standin
