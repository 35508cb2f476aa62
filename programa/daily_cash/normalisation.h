// Each module fills a movement's amounts in its own way. These steps, in this order, bring the
// report's copy of a movement to what the export, the printed columns and the summaries mean.
#pragma once

#include "programa/daily_cash/movement.h"

namespace treasury::daily_cash {

/// Joins the two amounts that make up the principal of a loan or contribution movement.
void join_principal(Movement& movement);

/// Gathers a loan's charges in amount 5.
void gather_loan_charges(Movement& movement);

/// Makes the amounts of a reversal negative, on the side of what it reverses.
void apply_sign_rules(Movement& movement);

/// Moves amount 2 to the first column, in the modules that keep their principal there.
void move_principal_to_first_column(Movement& movement);

/// Decides on which side of the payment-form summary the movement counts.
void reclassify_for_summary(Movement& movement);

}  // namespace treasury::daily_cash
