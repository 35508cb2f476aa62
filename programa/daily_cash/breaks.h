// The control breaks: the nested groups that the movements fall into, and their sums.
#pragma once

#include "programa/daily_cash/payment_summary.h"

namespace treasury::daily_cash {

/// Sums are never rolled up: each set is fed movement by movement, and cleared when it is printed.
class ControlBreaks {
 public:
  /// Keeps `labels` up to date for the page heading.
  ControlBreaks(CommonArea& common_area, Pages& pages, GroupLabels& labels, bool per_cashier);

  /// Closes the groups that the movement does not belong to, and opens its own.
  void open_groups_of(const Movement& movement);

  void add(const Movement& movement);

  /// Closes every group. There is no grand total.
  void close_all() { close_from(CURRENCY); }

 private:
  bool is_grouped_by(std::size_t level, const Movement& movement) const;
  void close_from(std::size_t level);
  void reset_from(std::size_t level);

  CommonArea& common_area_;
  Pages& pages_;
  GroupLabels& labels_;
  bool per_cashier_;
  std::array<Text<8>, LEVEL_COUNT> current_values_;
  ColumnTotals concept_2_column_totals_;
  ColumnTotals column_totals_;
  PaymentSummary summary_{per_cashier_};
};

}  // namespace treasury::daily_cash
