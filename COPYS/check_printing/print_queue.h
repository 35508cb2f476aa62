// The print-job queue, where a check of the fixed form waits to be printed by the suite.
#pragma once

#include <span>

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

  /// Opens the file and inserts the lines. When one cannot be inserted, those inserted before it
  /// are taken out again; should that fail too, the run's message names what stays.
  void add(const CheckLines& lines);

  void close();

 private:
  Status insert_under_next_free_number(PrintQueueRecord& record);
  bool withdraw(PrintQueueRecord& record, std::span<const Digits<4>> sequences);
  bool report_if_failed(Operation operation, Status status);

  CheckRun& run_;
  CommonArea& common_area_;
  KeyedFile file_;
};

}  // namespace treasury
