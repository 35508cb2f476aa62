// The sums of the five amount columns, and their total line.
#pragma once

#include "programa/daily_cash/movement.h"
#include "programa/daily_cash/pages.h"

namespace treasury::daily_cash {

/// Two digits wider than a movement's amounts.
using Accumulator = PackedDecimal<17, true>;

/// Contributions, savings and sundries; capital; interest; arrears and others; total.
using ColumnAmounts = std::array<Cents, 5>;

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
  std::array<Accumulator, 5> sums_;
};

}  // namespace treasury::daily_cash
