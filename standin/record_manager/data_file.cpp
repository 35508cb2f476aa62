// Chooses the connection through which a file is reached, and keeps its claim.
#include "standin/record_manager/data_file.h"

#include "standin/record_manager/failure.h"

namespace treasury::standin {

DataFile::DataFile(std::filesystem::path path, Claim claim)
    : path_(std::move(path)),
      claim_(std::move(claim)),
      connection_(path_),
      layout_(Table::read_layout(*connection_)),
      own_table_(std::in_place, *connection_, "main", layout_) {}

void DataFile::require_in_place() const {
  if (!connection_) throw Failure{BTR_STATUS_REOPEN_RETRY};
}

void DataFile::require_gathered_writes_kept() const {
  if (gathering_ && !connection_->in_transaction()) throw Failure{BTR_STATUS_IO_ERROR};
}

Table& DataFile::table() {
  require_in_place();
  require_gathered_writes_kept();
  return transaction_table_ ? *transaction_table_ : *own_table_;
}

Table& DataFile::table_to_change() {
  ++own_changes_;
  return table();
}

void DataFile::enter_transaction(Connection& connection, const std::string& schema) {
  // Up to 64 MB, taken as needed: with less, a large posting writes its index pages over and over.
  connection.execute("PRAGMA " + schema + ".cache_size = -65536");
  transaction_table_.emplace(connection, schema, layout_);
}

void DataFile::leave_transaction() {
  transaction_table_.reset();
  ++own_changes_;
}

void DataFile::gather_writes() {
  if (gathering_ || in_transaction()) return;
  connection_->execute("BEGIN IMMEDIATE");
  gathering_ = true;
}

void DataFile::commit_gathered_writes() {
  if (!gathering_) return;
  require_gathered_writes_kept();
  connection_->execute("COMMIT");
  gathering_ = false;
}

void DataFile::begin_exclusive_open() {
  if (!claim_.try_to_make_sole()) throw Failure{BTR_STATUS_MODE_CLASH};
  ++exclusive_opens_;
}

void DataFile::end_exclusive_open() noexcept {
  if (--exclusive_opens_ == 0) status_of([this] { claim_.make_shared(); });
}

Claim DataFile::retire() {
  if (in_transaction()) throw Failure{BTR_STATUS_FILE_IN_USE};
  // Writes that are already lost do not stand in the way of a new file.
  if (connection_->in_transaction()) commit_gathered_writes();
  if (!claim_.try_to_seize()) throw Failure{BTR_STATUS_FILE_IN_USE};
  gathering_ = false;
  own_table_.reset();
  connection_.reset();
  return std::move(claim_);
}

}  // namespace treasury::standin
