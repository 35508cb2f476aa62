// Which movements a run reports, and the order in which it reads them.
#pragma once

#include "platform/file_module.h"
#include "programa/daily_cash/movement.h"

namespace treasury::daily_cash {

struct Selection {
  Date date_from;  ///< Zeros: from the first movement.
  Date date_to;    ///< Zeros: to the last.
  Text<3> office;  ///< "000": all offices.
  bool per_cashier;
};

/// One pass over the selected movements, by date, currency, office and, on request, cashier.
class SelectedMovements {
 public:
  SelectedMovements(CommonArea& common_area, const Selection& selection)
      : file_(common_area), selection_(selection) {}

  /// False when there is no further movement, or it cannot be read.
  bool next(Movement& movement);

  /// Whether the pass stopped short of the selection's end.
  bool failed() const { return status_ != BTR_STATUS_SUCCESS && status_ != BTR_STATUS_END_OF_FILE; }

  /// The last read and its status: after a failed pass, the read that failed.
  Operation last_operation() const { return operation_; }
  Status last_status() const { return status_; }

 private:
  Status read(Movement& movement);
  bool skips(const Movement& movement) const;
  bool ends_at(const Movement& movement) const;

  FileModule<CashMovementFile> file_;
  Selection selection_;
  bool started_ = false;
  Operation operation_ = BTR_GET_GREATER_OR_EQUAL;
  Status status_ = BTR_STATUS_SUCCESS;
};

}  // namespace treasury::daily_cash
