// The summary by payment form that closes each cashier's movements, or else each office's.
#pragma once

#include "programa/daily_cash/totals.h"

namespace treasury::daily_cash {

class PaymentSummary {
 public:
  enum Row : std::size_t {
    CASH,
    CHEQUES,
    MANAGER_CHEQUES,
    PAYMENT_ORDERS,
    VOUCHERS,
    ELECTRONIC_TRANSFERS,
    ROW_COUNT,
  };

  /// How the cashier's summary and the office's differ.
  struct Variant;

  explicit PaymentSummary(bool per_cashier);

  /// A movement with no row, or on neither side, is not counted.
  void add(const Movement& movement);

  /// Leaves out the rows without amounts, and prints nothing when that is all of them.
  void print_and_clear(Pages& pages);

 private:
  struct Sums {
    AmountSum income;
    AmountSum expense;

    bool are_zero() const { return income.is_zero() && expense.is_zero(); }
  };

  void print_caption(Pages& pages, const Line& line) const;

  const Variant& variant_;
  std::array<Sums, ROW_COUNT> rows_;
};

}  // namespace treasury::daily_cash
