// The text file into which a run copies its movements on request.
#pragma once

#include "platform/file_handler.h"
#include "programa/daily_cash/selection.h"

namespace treasury::daily_cash {

/// The file is created for its first line, and named after the run's dates. The first failure is
/// reported and ends the export.
class MovementExport {
 public:
  MovementExport(CommonArea& common_area, const Selection& selection)
      : common_area_(common_area), selection_(selection) {}

  void write(const Movement& movement);
  void close() { check(BTR_CLOSE, file_.close().as_number()); }

 private:
  Status open();
  void check(Operation operation, Status status);

  CommonArea& common_area_;
  Selection selection_;
  LineSequentialFile file_;
  bool failed_ = false;
};

}  // namespace treasury::daily_cash
