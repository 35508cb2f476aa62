// Joins files to a transaction, all or nothing: a file that cannot be locked is left out again.
#include "standin/record_manager/transaction.h"

#include "standin/record_manager/failure.h"

namespace treasury::standin {

// The first file to join opens the connection and starts the transaction as its main schema. Each
// later one is attached to that connection, so a single COMMIT covers them together. The
// destructor has the files leave, and the connection then closes, which rolls back whatever is
// uncommitted.
Transaction::~Transaction() {
  for (const auto& file : files_) file->leave_transaction();
}

void Transaction::require_not_lost() const {
  if (connection_ && !connection_->in_transaction()) throw Failure{BTR_STATUS_IO_ERROR};
}

void Transaction::join(const std::shared_ptr<DataFile>& file) {
  require_not_lost();
  if (file->in_transaction()) return;
  file->commit_gathered_writes();
  if (connection_) {
    attach(*file);
  } else {
    begin_with(*file);
  }
  // Listed last, once the lock is held: a join that throws leaves no entry for the destructor to
  // release.
  files_.push_back(file);
}

void Transaction::begin_with(DataFile& file) {
  Connection connection{file.path()};
  connection.execute("BEGIN IMMEDIATE");
  file.enter_transaction(connection_.emplace(std::move(connection)), "main");
}

void Transaction::attach(DataFile& file) {
  // The second file becomes "file1"; a failed attach leaves the count, and so the name, free for
  // the next.
  const std::string schema = "file" + std::to_string(files_.size());
  Statement attach{*connection_, "ATTACH CAST(? AS TEXT) AS " + schema};
  Query{attach}.bind(file.path().native()).step();
  try {
    connection_->execute("DELETE FROM " + schema + ".records WHERE 0");  // takes the write lock
  } catch (const Failure&) {
    connection_->execute("DETACH " + schema);
    throw;
  }
  file.enter_transaction(*connection_, schema);
}

void Transaction::commit() {
  require_not_lost();
  if (connection_) connection_->execute("COMMIT");
}

}  // namespace treasury::standin
