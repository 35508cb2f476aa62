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

  /// A begin that answers failure may have been made all the same, and whatever the host writes
  /// later in the process would then sit in it, to go with the process's end: it is aborted at
  /// once. Only where the record manager says that a transaction was open already is there none of
  /// this run's, and the host's own is left alone.
  [[nodiscard]] bool begin() {
    if (!common_area_.uses_transactions()) return true;
    abort_failed_ = false;
    const Status status = send(BTR_BEGIN_CONCURRENT_TRANSACTION);
    pending_ = true;
    if (status == BTR_STATUS_SUCCESS) return true;
    if (status == BTR_STATUS_TRANSACTION_ALREADY_OPEN) {
      pending_ = false;
    } else {
      abort_transaction();
      // An abort that finds none shows that the begin was not made.
      if (abort_status_ == BTR_STATUS_NO_TRANSACTION) abort_failed_ = false;
    }
    return false;
  }

  /// Commits what is open. A commit that fails is followed by an abort.
  [[nodiscard]] bool end_transaction() {
    if (pending_ && send(BTR_END_TRANSACTION) != BTR_STATUS_SUCCESS) {
      abort_transaction();
      return false;
    }
    pending_ = false;
    return true;
  }

  void abort_transaction() {
    if (pending_) {
      abort_status_ = send(BTR_ABORT_TRANSACTION);
      abort_failed_ = abort_status_ != BTR_STATUS_SUCCESS;
    }
    pending_ = false;
  }

  /// Whether a transaction that this run has begun still waits for its commit or its abort. After
  /// an abort that failed none waits, though the station may still hold it open.
  bool is_pending() const { return pending_; }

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
  bool pending_ = false;
  bool abort_failed_ = false;
  Status abort_status_ = BTR_STATUS_SUCCESS;
};

}  // namespace treasury
