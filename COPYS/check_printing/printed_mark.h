// The mark that a printed check leaves on its bank movement.
#pragma once

#include "COPYS/check_printing/check_run.h"
#include "COPYS/integration/notice_writer.h"
#include "platform/transaction.h"

namespace treasury {

/// Whatever leaves the check unmarked fails the run, unless its movement is not there or is marked
/// already.
class PrintedMark {
 public:
  /// `transaction` is the check's; a queued check, which gets no mark, puts its lines into it.
  PrintedMark(CheckRun& run, NoticeWriter& notices, Transaction& transaction)
      : run_(run), notices_(notices), transaction_(transaction) {}

  /// Begins the transaction, and marks and announces every unprinted movement of the check.
  void set();

  /// Commits the marks, or takes them back when the error flag has been set since.
  void settle();

 private:
  bool mark_movements();

  CheckRun& run_;
  NoticeWriter& notices_;
  Transaction& transaction_;
};

}  // namespace treasury
