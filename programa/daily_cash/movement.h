// A cash movement as the daily cash report reads it: its numbered amounts, its kind, and the keys
// by which other modules know it.
#pragma once

#include "COPYS/frame/range_error.h"
#include "programa/daily_cash/amount.h"
#include "records/cash_movement_record.h"
#include "records/loan_movement_record.h"
#include "records/saver_record.h"

namespace treasury::daily_cash {

using Movement = CashMovementRecord;

/// The report's name as its range errors give it.
inline constexpr std::string_view SOURCE_UNIT = "VORPT23A";

/// Amounts are numbered from 1 to 14.
inline Amount amount(const Movement& movement, int number) {
  return Amount::of(TABLE_ENTRY(movement.amount, number, SOURCE_UNIT));
}

/// The report's copy of a movement keeps an amount that is no number as blanks.
inline void set_amount(Movement& movement, int number, Amount value) {
  PackedAmount& field = TABLE_ENTRY(movement.amount, number, SOURCE_UNIT);
  if (const std::optional<Cents> figure = value.figure()) {
    field = *figure;
  } else {
    field = blank<PackedAmount>();
  }
}

inline Amount sum_of_amounts(const Movement& movement, int first, int last) {
  Amount sum;
  for (int number = first; number <= last; ++number) sum = sum + amount(movement, number);
  return sum;
}

inline Amount movement_total(const Movement& movement) {
  return sum_of_amounts(movement, 1, 5);
}

/// Whether each of the movement's amounts is a number.
inline bool has_numbers_only(const Movement& movement) {
  return sum_of_amounts(movement, 1, static_cast<int>(movement.amount.size())).is_number();
}

/// An operation's code means something only within its module.
struct MovementKind {
  std::string_view module_code;
  std::string_view cash_operation_code;
};

inline bool is(const Movement& movement, const MovementKind& kind) {
  return movement.module_code == kind.module_code &&
         movement.cash_operation_code == kind.cash_operation_code;
}

/// The concept of a movement that names none.
inline constexpr std::string_view NO_CONCEPT = "0000";

/// The savings product whose accounts are drawn on by payment order.
inline constexpr std::string_view PAYMENT_ORDER_PRODUCT = "003";

inline SavingsAccountKey savings_account_of(const Movement& movement) {
  return {movement.company_code,  movement.saver_key_code,      movement.counterpart_module,
          movement.currency_code, movement.client_code.part(2), movement.saver_key_suffix};
}

inline LoanKey loan_of(const Movement& movement) {
  return {movement.company_code, movement.client_code, movement.loan_key_text.part(2),
          movement.loan_key_code, movement.loan_key_number};
}

}  // namespace treasury::daily_cash
