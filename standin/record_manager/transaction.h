// A station's transaction. SQLite commits several files as one only through a single connection
// with rollback journals, so each file is attached to this one at its first write.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "standin/record_manager/data_file.h"

namespace treasury::standin {

class Transaction {
 public:
  Transaction() = default;
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// Undoes what has not been committed.
  ~Transaction();

  /// Locks the file against other stations' writes, and keeps it however its opens come and go.
  void join(const std::shared_ptr<DataFile>& file);

  void commit();

 private:
  /// Some failures make SQLite roll back by itself; what follows must not then commit on its own.
  void require_not_lost() const;

  void begin_with(DataFile& file);
  void attach(DataFile& file);

  std::vector<std::shared_ptr<DataFile>> files_;
  std::optional<Connection> connection_;  ///< To the first file; it goes before the files' claims.
};

}  // namespace treasury::standin
