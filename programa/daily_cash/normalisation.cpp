// The rules for a movement's amounts, signs and side.
#include "programa/daily_cash/normalisation.h"

#include <optional>

#include "records/common_area.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;

// Marks a sign rule that leaves income_expense as it is; apply_sign_rules compares against it
// before it sets the side.
constexpr std::string_view SAME_SIDE;

struct SignRule {
  MovementKind kind;
  int amounts_negated;  ///< Counted from the first.
  std::string_view side;
};

// Each kind may stand here only once, since apply_sign_rules does not stop at a match and a second
// entry would negate the amounts back. The loan rules reach amount 7 because join_principal counts
// it as principal.
constexpr auto SIGN_RULES = std::to_array<SignRule>({
    {{SAVINGS, "04"}, 5, SAME_SIDE},
    {{SAVINGS, "05"}, 5, SAME_SIDE},
    {{SAVINGS, "06"}, 5, SAME_SIDE},
    {{SAVINGS, "07"}, 5, SAME_SIDE},
    {{SAVINGS, "19"}, 5, SAME_SIDE},
    {{LOANS, "07"}, 7, CASH_INCOME},
    {{LOANS, "13"}, 7, CASH_INCOME},
    {{SUNDRY, "96"}, 5, CASH_INCOME},
    {{SUNDRY, "97"}, 5, CASH_EXPENSE},
    {{PRODUCE, "02"}, 5, SAME_SIDE},
    {{FOREIGN_EXCHANGE, "05"}, 5, SAME_SIDE},
    {{FOREIGN_EXCHANGE, "06"}, 5, SAME_SIDE},
});

bool always(const Movement& /*movement*/) {
  return true;
}
bool without_concept(const Movement& movement) {
  return movement.concept_code == NO_CONCEPT;
}
// A code that sorts below the national one is neither foreign nor national here, so no
// foreign-exchange rule applies to it.
bool in_foreign_currency(const Movement& movement) {
  return movement.currency_code > NATIONAL_CURRENCY;
}
bool in_national_currency(const Movement& movement) {
  return movement.currency_code == NATIONAL_CURRENCY;
}

// With no kind given, reclassify_for_summary lets the rule's predicate decide alone.
constexpr std::optional<MovementKind> ANY_KIND;

struct Reclassification {
  std::optional<MovementKind> kind;
  bool (*applies)(const Movement&);
  std::string_view side;
  std::string_view cash_operation_code;
};

/// Each rule sees the movement as the rules above have left it.
constexpr auto RECLASSIFICATIONS = std::to_array<Reclassification>({
    {{{SAVINGS, "04"}}, always, CASH_INCOME, "01"},
    {{{SAVINGS, "15"}}, always, CASH_EXPENSE, "02"},
    {ANY_KIND, without_concept, CASH_INCOME, "01"},
    {{{SAVINGS, "05"}}, always, CASH_EXPENSE, "02"},
    {{{SAVINGS, "19"}}, always, CASH_INCOME, "18"},
    {{{SAVINGS, "06"}}, always, CASH_EXPENSE, "02"},
    {{{SAVINGS, "07"}}, always, CASH_INCOME, "01"},
    {{{FOREIGN_EXCHANGE, "05"}}, in_foreign_currency, CASH_INCOME, "01"},
    {{{FOREIGN_EXCHANGE, "06"}}, in_foreign_currency, CASH_EXPENSE, "02"},
    {{{FOREIGN_EXCHANGE, "05"}}, in_national_currency, CASH_EXPENSE, "01"},
    {{{FOREIGN_EXCHANGE, "06"}}, in_national_currency, CASH_INCOME, "02"},
    {{{LOANS, "13"}}, always, CASH_INCOME, "12"},
});

// The two numbers must differ, or the sum would be wiped by the zero. If either amount is no
// number, the target becomes blanks, so the movement still fails has_numbers_only.
void join_amounts(Movement& movement, int into, int from) {
  set_amount(movement, into, amount(movement, into) + amount(movement, from));
  set_amount(movement, from, 0);
}

}  // namespace

// A loan with 100 in amount 1 and 40 in amount 7 ends with 140 and 0. Contributions gather in
// amount 2 instead, from where move_principal_to_first_column takes them, so this must run before
// it.
void join_principal(Movement& movement) {
  if (movement.module_code == LOANS) join_amounts(movement, 1, 7);
  if (movement.module_code == CONTRIBUTIONS) join_amounts(movement, 2, 1);
}

// Amount 7 lies in the range, so join_principal must have emptied it first or principal would
// count as a charge. Amounts 6 to 14 keep their values, so a second call would add them again.
void gather_loan_charges(Movement& movement) {
  if (movement.module_code == LOANS) set_amount(movement, 5, sum_of_amounts(movement, 5, 14));
}

// Rules are matched by operation code, so this must precede reclassify_for_summary, which turns
// savings "04" into "01".
void apply_sign_rules(Movement& movement) {
  for (const SignRule& rule : SIGN_RULES) {
    if (!is(movement, rule.kind)) continue;
    for (int number = 1; number <= rule.amounts_negated; ++number) {
      set_amount(movement, number, -amount(movement, number));
    }
    if (rule.side != SAME_SIDE) movement.income_expense = rule.side;
  }
}

void move_principal_to_first_column(Movement& movement) {
  for (const std::string_view module_code : {CONTRIBUTIONS, SAVINGS, PRODUCE, FOREIGN_EXCHANGE}) {
    if (movement.module_code != module_code) continue;
    // Amount 1 is overwritten, not added to. A second call would copy the zero left in amount 2
    // and lose the principal.
    set_amount(movement, 1, amount(movement, 2));
    set_amount(movement, 2, 0);
  }
}

void reclassify_for_summary(Movement& movement) {
  for (const Reclassification& rule : RECLASSIFICATIONS) {
    // The kind is tested for presence before it is dereferenced. There is no stop at a match:
    // savings "15" without a concept first becomes expense "02", then the rule for any kind makes
    // it income "01".
    if ((rule.kind && !is(movement, *rule.kind)) || !rule.applies(movement)) continue;
    movement.income_expense = rule.side;
    movement.cash_operation_code = rule.cash_operation_code;
  }
}

}  // namespace treasury::daily_cash
