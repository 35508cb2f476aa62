// Which movement counts in which row of a summary, and the summary's lines.
#include "programa/daily_cash/payment_summary.h"

#include <optional>

namespace treasury::daily_cash {

// Sums movements by payment form and by side, and prints the sums as a block. add finds the row
// with row_of and puts the movement's total into that row's income or expense; print_and_clear
// prints the rows that hold amounts and empties them for the next group. The constructor picks one
// of two constant variants, which settle the labels, what counts and how captions are printed. The
// object keeps only a reference to its variant, so a variant has to outlive it, as these constants
// do.
struct PaymentSummary::Variant {
  std::array<std::string_view, ROW_COUNT> labels;
  bool counts_unknown_modules;

  /// A check outside the savings section that has the payment orders' counterpart.
  bool counts_counterpart_checks;

  bool strikes_captions_twice;
};

namespace {

using Row = PaymentSummary::Row;
using Variant = PaymentSummary::Variant;

constexpr Picture TOTAL_AMOUNT{"-,---,---,---,--9.99"};

constexpr Variant CASHIER_SUMMARY{
    .labels = {"EFECTIVO", "CHEQUES", "CH.GERENCIA", "ORDENES DE PAGO", "COMPROBANTE",
               "TRANSFERENCIA ELECTRONICA"},
    .counts_unknown_modules = false,
    .counts_counterpart_checks = true,
    .strikes_captions_twice = false,
};

constexpr Variant OFFICE_SUMMARY{
    .labels = {"EFECTIVO", "CHEQUES", "CH.GERENCIA", "ORDENES PAGO/CHEQUES", "COMPROBANTE",
               "TRANSFERENCIA ELECTRPNICA"},
    .counts_unknown_modules = true,
    .counts_counterpart_checks = false,
    .strikes_captions_twice = true,
};

// The bounds are compared as text, which follows the numeric order only for codes made of digits,
// so that is tested first.
bool is_known_module(const Text<3>& module_code) {
  return module_code.is_numeric() && module_code >= cash_module::CONTRIBUTIONS &&
         module_code <= cash_module::FOREIGN_EXCHANGE;
}

// With the payment orders' counterpart, a savings check counts under payment orders. The same
// check from another module counts under checks in the cashier's summary and nowhere in the
// office's.
std::optional<Row> row_of_check(const Movement& movement, const Variant& variant) {
  if (movement.counterpart_module != PAYMENT_ORDER_PRODUCT) return Row::CHEQUES;
  if (movement.module_code == cash_module::SAVINGS) return Row::PAYMENT_ORDERS;
  if (variant.counts_counterpart_checks) return Row::CHEQUES;
  return std::nullopt;
}

std::optional<Row> row_of(const Movement& movement, const Variant& variant) {
  if (!variant.counts_unknown_modules && !is_known_module(movement.module_code)) {
    return std::nullopt;
  }
  if (movement.payment_form == paid_by::CHECK) return row_of_check(movement, variant);
  if (movement.payment_form == paid_by::MANAGER_CHECK) return Row::MANAGER_CHEQUES;
  if (movement.payment_form == paid_by::CASH) return Row::CASH;
  if (movement.payment_form == paid_by::VOUCHER) return Row::VOUCHERS;
  if (movement.payment_form == paid_by::ELECTRONIC_TRANSFER) return Row::ELECTRONIC_TRANSFERS;
  return std::nullopt;
}

Line amount_line(std::string_view caption, Amount sum, Amount balance = {}) {
  return line_of(
      {{74, caption}, {100, edited(TOTAL_AMOUNT, sum)}, {121, edited(AMOUNT_20, balance)}});
}

// An amount without a figure comes back as it is, while -5.00 becomes 5.00.
Amount magnitude(Amount amount) {
  const std::optional<Cents> figure = amount.figure();
  return figure && *figure < 0 ? -amount : amount;
}

}  // namespace

PaymentSummary::PaymentSummary(bool per_cashier)
    : variant_(per_cashier ? CASHIER_SUMMARY : OFFICE_SUMMARY) {}

void PaymentSummary::add(const Movement& movement) {
  const std::optional<Row> row = row_of(movement, variant_);
  if (!row) return;
  if (movement.income_expense == CASH_INCOME) rows_[*row].income.add(movement_total(movement));
  if (movement.income_expense == CASH_EXPENSE) rows_[*row].expense.add(movement_total(movement));
}

void PaymentSummary::print_and_clear(Pages& pages) {
  if (std::ranges::all_of(rows_, &Sums::are_zero)) return;
  print_caption(pages, line_of({{60, "RESUMEN :"}}));
  for (std::size_t row = 0; row < ROW_COUNT; ++row) {
    // The test looks at the totals, not at whether anything was added: a row whose amounts cancel
    // out on both sides is left out too.
    if (rows_[row].are_zero()) continue;
    const Amount income = rows_[row].income.total();
    const Amount expense = rows_[row].expense.total();
    // Only the cash row has a balance. Taking magnitudes makes the sign of either side irrelevant:
    // income 500.00 and expense -200.00 give 300.00, as they would with expense 200.00.
    const Amount balance = row == CASH ? magnitude(income) - magnitude(expense) : Amount{};
    print_caption(pages, line_of({{70, variant_.labels[row]}}));
    pages.print(NEXT_LINE, amount_line("TOTAL INGRESOS", income));
    pages.print(NEXT_LINE, amount_line("TOTAL EGRESOS", expense, balance));
  }
  // Fresh sums also forget that an amount was no number, which would otherwise spoil the next
  // group's total.
  rows_ = {};
}

void PaymentSummary::print_caption(Pages& pages, const Line& line) const {
  // print_with_next makes no page test, and a pending heading comes out before it, so no heading
  // can fall between the two strikes.
  if (variant_.strikes_captions_twice) pages.print_with_next(SAME_LINE, line);
  pages.print(AFTER_BLANK_LINE, line);
}

}  // namespace treasury::daily_cash
