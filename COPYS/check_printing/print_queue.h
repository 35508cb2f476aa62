// The print-job queue, where a check of the fixed form waits to be printed by the suite.
#pragma once

#include <vector>

#include "COPYS/check_printing/check_lines.h"
#include "platform/record_manager.h"
#include "platform/transaction.h"
#include "records/print_queue_record.h"

namespace treasury {

/// The queue during one run. The queue's reader prints what it finds under consecutive numbers as
/// one check, so a check goes in whole or not at all.
class PrintQueue {
 public:
  PrintQueue(CheckRun& run, Transaction& transaction)
      : run_(run), common_area_(run.common_area), transaction_(transaction) {}

  /// Whether the selected printer is the queue.
  bool is_selected() const { return common_area_.exchange_text == "GUARDAR EN COLA"; }

  /// Inserts the lines under consecutive free numbers, inside a transaction where the installation
  /// has them. Whatever fails leaves no line of the check in the queue; should even that fail, the
  /// run's message names what stays.
  void add(const CheckLines& lines);

  /// Closes the file, and commits the lines with the transaction or takes them back with it.
  void close();

 private:
  enum class Insertion { DONE, NUMBER_TAKEN, FAILED };

  Insertion insert_unless_taken(PrintQueueRecord& record);
  Insertion first_under_its_number(const PrintQueueRecord& own);
  bool withdraw();
  void take_back_and_fail();
  void fail();
  bool report_if_failed(Operation operation, Status status);

  CheckRun& run_;
  CommonArea& common_area_;
  Transaction& transaction_;
  KeyedFile file_;
  std::vector<PrintQueueRecord> queued_;  ///< In the queue, in their order.
  bool began_transaction_ = false;
};

}  // namespace treasury
