// The print-job queue, where a check of the fixed form waits to be printed by the suite.
#pragma once

#include <optional>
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
  /// has them. Whatever fails leaves no line of the check in the queue; should even that fail, or
  /// should the record manager leave it unknown whether a line went in, the run's message names
  /// what may stay.
  void add(const CheckLines& lines);

  /// Closes the file, and commits the lines with the transaction or takes them back with it. A
  /// commit that answers failure may have been made: the queue is read again to tell.
  void close();

 private:
  enum class Insertion { DONE, NUMBER_TAKEN, FAILED, UNKNOWN };

  /// What the lines under one number show of a line of the check.
  struct Census {
    Operation operation = BTR_GET_EQUAL;  ///< The last read.
    Status status = BTR_STATUS_SUCCESS;   ///< Of that read, where it failed.
    std::size_t lines = 0;                ///< Under the number.
    std::size_t copies = 0;               ///< Of the line's bytes among them.
    bool first_is_own = false;
    bool ends_the_file = false;  ///< The last read answered the end of the file.
  };

  Status open_file();
  Insertion insert_unless_taken(PrintQueueRecord& record);
  Insertion first_under_its_number(const PrintQueueRecord& own);
  Insertion after_refused_insert(const PrintQueueRecord& record, Status answer);
  Census census_of(const PrintQueueRecord& own);
  bool withdraw();
  bool take_out(const PrintQueueRecord& own);
  Status find_copy(PrintQueueRecord& found, const PrintQueueRecord& own, Operation& operation);
  void judge_failed_commit();
  std::optional<std::size_t> lines_held();
  void take_back_and_fail();
  void fail();
  bool report_if_failed(Operation operation, Status status);

  CheckRun& run_;
  CommonArea& common_area_;
  Transaction& transaction_;
  KeyedFile file_;
  std::vector<PrintQueueRecord> queued_;  ///< In the queue, in their order.
  /// The line after them whose insert may or may not have been made, where one was.
  std::optional<PrintQueueRecord> in_doubt_;
  bool began_transaction_ = false;
};

}  // namespace treasury
