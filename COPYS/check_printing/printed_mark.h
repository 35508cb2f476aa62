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
  PrintedMark(CheckRun& run, NoticeWriter& notices)
      : run_(run), notices_(notices), transaction_(run.common_area) {}

  /// Begins the transaction, and marks and announces every unprinted movement of the check.
  void set();

  /// Commits the marks, or takes them back when the error flag has been set since.
  void settle();

 private:
  bool mark_movements();

  CheckRun& run_;
  NoticeWriter& notices_;
  Transaction transaction_;
};

}  // namespace treasury
