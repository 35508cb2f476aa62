// Which amount counts in which column, and the layout of the total line.
#include "programa/daily_cash/totals.h"

namespace treasury::daily_cash {

// Spreads a movement's amounts over the five columns and keeps their sums for the total lines.
// concept_amounts and concept_2_amounts build the array, ColumnTotals::add sums it column by
// column, and print_and_clear prints the line and starts afresh. The array's order has to match
// the print positions.
ColumnAmounts concept_amounts(const Movement& movement) {
  // A transfer's first amount is its fee, which prints under arrears and others.
  const bool is_fee = movement.module_code == cash_module::TRANSFERS;
  const Amount first = amount(movement, 1);
  // A transfer with 10.00 in amount 1 and 2.00 in amount 5 gives zero in the first column and
  // 12.00 in the fourth.
  return {is_fee ? Amount{} : first, amount(movement, 2), sum_of_amounts(movement, 3, 4),
          is_fee ? amount(movement, 5) + first : amount(movement, 5), movement_total(movement)};
}

ColumnAmounts concept_2_amounts(const Movement& movement) {
  if (movement.module_code != cash_module::SUNDRY) return {};
  return {amount(movement, 1), amount(movement, 2), amount(movement, 3), amount(movement, 5),
          movement_total(movement)};
}

void AmountSum::add(Amount amount) {
  if (const std::optional<Cents> figure = amount.figure()) {
    sum_ += *figure;
  } else {
    // Later amounts are still added, but the flag stays down until the whole object is replaced.
    is_number_ = false;
  }
}

Amount AmountSum::total() const {
  return is_number_ ? Amount{sum_.value()} : Amount::none();
}

void ColumnTotals::add(const ColumnAmounts& amounts) {
  for (std::size_t column = 0; column < sums_.size(); ++column) sums_[column].add(amounts[column]);
}

void ColumnTotals::print_and_clear(Pages& pages, std::string_view group_label) {
  if (std::ranges::all_of(sums_, &AmountSum::is_zero)) return;
  Line line;
  line.put(15, "TOTAL ");
  line.put(21, group_label);
  line.put(93, edited(AMOUNT_20, sums_[0].total()));
  line.put(114, edited(AMOUNT_20, sums_[1].total()));
  line.put(135, edited(AMOUNT_20, sums_[2].total()));
  line.put(156, edited(AMOUNT_17, sums_[3].total()));
  line.put(174, edited(AMOUNT_20, sums_[4].total()));
  pages.print(AFTER_BLANK_LINE, line);
  // This replaces the flags along with the sums.
  sums_ = {};
}

}  // namespace treasury::daily_cash
