// Which amount counts in which column, and the layout of the total line.
#include "programa/daily_cash/totals.h"

namespace treasury::daily_cash {

ColumnAmounts concept_amounts(const Movement& movement) {
  // A transfer's first amount is its fee, which prints under arrears and others.
  const Cents fee = movement.module_code == cash_module::TRANSFERS ? amount(movement, 1) : 0;
  return {amount(movement, 1) - fee, amount(movement, 2), sum_of_amounts(movement, 3, 4),
          amount(movement, 5) + fee, movement_total(movement)};
}

ColumnAmounts concept_2_amounts(const Movement& movement) {
  if (movement.module_code != cash_module::SUNDRY) return {};
  return {amount(movement, 1), amount(movement, 2), amount(movement, 3), amount(movement, 5),
          movement_total(movement)};
}

void ColumnTotals::add(const ColumnAmounts& amounts) {
  for (std::size_t column = 0; column < sums_.size(); ++column) sums_[column] += amounts[column];
}

void ColumnTotals::print_and_clear(Pages& pages, std::string_view group_label) {
  if (std::ranges::all_of(sums_, [](const Accumulator& sum) { return sum.value() == 0; })) return;
  Line line;
  line.put(15, "TOTAL ");
  line.put(21, group_label);
  line.put(93, AMOUNT_20.edit(sums_[0].value()));
  line.put(114, AMOUNT_20.edit(sums_[1].value()));
  line.put(135, AMOUNT_20.edit(sums_[2].value()));
  line.put(156, AMOUNT_17.edit(sums_[3].value()));
  line.put(174, AMOUNT_20.edit(sums_[4].value()));
  pages.print(AFTER_BLANK_LINE, line);
  sums_ = {};
}

}  // namespace treasury::daily_cash
