// The print-job queue, where a check of the fixed form waits to be printed by the suite.
#pragma once

#include "COPYS/check_printing/check_lines.h"
#include "platform/record_manager.h"
#include "records/print_queue_record.h"

namespace treasury {

/// The queue during one run. Every failure is reported and fails the run.
class PrintQueue {
 public:
  explicit PrintQueue(CheckRun& run) : run_(run), common_area_(run.common_area) {}

  /// Whether the selected printer is the queue.
  bool is_selected() const { return common_area_.exchange_text == "GUARDAR EN COLA"; }

  /// Opens the file and inserts the lines, up to the first that fails.
  void add(const CheckLines& lines);

  void close();

 private:
  Status insert_under_next_free_number(PrintQueueRecord& record);
  bool succeeded(Operation operation, Status status);

  CheckRun& run_;
  CommonArea& common_area_;
  KeyedFile file_;
};

}  // namespace treasury
