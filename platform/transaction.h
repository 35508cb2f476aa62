// The record manager's transaction bracket, reached through the suite's TRANSAC.
#pragma once

#include "platform/call.h"
#include "platform/program_status.h"
#include "records/common_area.h"

namespace treasury {

/// The transaction of one run. Where the installation runs without transactions, every step
/// succeeds without a call.
class Transaction {
 public:
  explicit Transaction(CommonArea& common_area) : common_area_(common_area) {}

  [[nodiscard]] bool begin() {
    if (!common_area_.uses_transactions()) return true;
    open_ = send(BTR_BEGIN_CONCURRENT_TRANSACTION) == BTR_STATUS_SUCCESS;
    abort_failed_ = false;
    return open_;
  }

  /// Commits what is open. A commit that fails is followed by an abort.
  [[nodiscard]] bool end_transaction() {
    if (open_ && send(BTR_END_TRANSACTION) != BTR_STATUS_SUCCESS) {
      abort_transaction();
      return false;
    }
    open_ = false;
    return true;
  }

  void abort_transaction() {
    if (open_) {
      abort_status_ = send(BTR_ABORT_TRANSACTION);
      abort_failed_ = abort_status_ != BTR_STATUS_SUCCESS;
    }
    open_ = false;
  }

  /// Whether a transaction was begun and is not yet ended.
  bool is_open() const { return open_; }

  /// Whether the last abort answered failure: what the transaction holds may then still be
  /// committed by a later commit of the station.
  bool abort_failed() const { return abort_failed_; }

  /// Whether the station may still have the transaction open after a failed abort: its reads then
  /// see what the transaction holds. An abort that finds no transaction open leaves none, as after
  /// a commit that answered failure but was made.
  bool may_still_be_open() const {
    return abort_failed_ && abort_status_ != BTR_STATUS_NO_TRANSACTION;
  }

 private:
  /// Answers in the running program's status item, as its module calls do.
  Status send(OperationCode operation) {
    static NamedProgram transac{"TRANSAC"};
    StatusCode own_status;
    StatusCode& status = status_item_or(own_status);
    transac(common_area_, operation, status, KeyNumber{}, OpenModeCode{});
    transac.cancel();
    return status_of(status);
  }

  CommonArea& common_area_;
  bool open_ = false;
  bool abort_failed_ = false;
  Status abort_status_ = BTR_STATUS_SUCCESS;
};

}  // namespace treasury
