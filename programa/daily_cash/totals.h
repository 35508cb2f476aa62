// The sums of the five amount columns, and their total line.
#pragma once

#include "programa/daily_cash/movement.h"
#include "programa/daily_cash/pages.h"

namespace treasury::daily_cash {

/// A sum of amounts, two digits wider than each of them. Once an amount that is no number has gone
/// in, the sum is no number either.
class AmountSum {
 public:
  void add(Amount amount);
  Amount total() const;
  bool is_zero() const { return total() == Amount{}; }

 private:
  PackedDecimal<17, true> sum_;
  bool is_number_ = true;
};

/// Contributions, savings and sundries; capital; interest; arrears and others; total.
using ColumnAmounts = std::array<Amount, 5>;

/// What a movement adds to its concept's total.
ColumnAmounts concept_amounts(const Movement& movement);

/// What a movement adds to its second concept's total: nothing outside the sundry section.
ColumnAmounts concept_2_amounts(const Movement& movement);

class ColumnTotals {
 public:
  void add(const ColumnAmounts& amounts);

  /// Prints nothing when every sum is zero.
  void print_and_clear(Pages& pages, std::string_view group_label);

 private:
  std::array<AmountSum, 5> sums_;
};

}  // namespace treasury::daily_cash
