// The mark that a printed check leaves on its bank movement.
#pragma once

#include <vector>

#include "COPYS/check_printing/check_run.h"
#include "COPYS/integration/notice_writer.h"
#include "platform/file_module.h"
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
  enum class Standing { ALL, NONE, UNKNOWN };

  bool mark_movements();
  void announce(const BankMovementRecord& movement);
  void find_out(FileModule<BankMovementFile>& movements, const BankMovementRecord& as_marked);

  /// Aborts the transaction of the marks, where there is one.
  void take_back();

  /// Which of the marks are on file, read again once no transaction of the run is open.
  Standing marks_on_file();

  CheckRun& run_;
  NoticeWriter& notices_;
  Transaction& transaction_;
  /// The movements as this run marked them.
  std::vector<BankMovementRecord> marked_;
  /// Whether it is known that no mark of this run is on file.
  bool none_stands_ = true;
};

}  // namespace treasury
