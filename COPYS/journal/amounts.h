// An entry's amount as the journal's reports take it. One that is not a packed number (blanks, say,
// from a record area moved to spaces) is summed into no figure: its columns, and those of every sum
// that it went into, hold a mark, and the run's message names its voucher.
#pragma once

#include <string>

#include "COPYS/editing/dates.h"
#include "COPYS/editing/invalid_amount.h"
#include "COPYS/editing/picture.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/journal/entry_dates.h"
#include "COPYS/journal/sums.h"
#include "records/journal_record.h"

namespace treasury {

/// The amount on the side that the caller has chosen.
inline Sums sums_of_amount(const PackedAmount& amount, bool is_credit) {
  if (!amount.is_valid()) return Sums::invalid();
  const Cents cents = amount.value();
  return is_credit ? Sums{.credit = cents} : Sums{.debit = cents};
}

/// One side of the sums, `&Sums::debit` or `&Sums::credit`.
inline std::string edited_sum(const Picture& picture, const Sums& sums, Cents Sums::*side) {
  return sums.holds_invalid_amount ? invalid_amount_columns(picture) : picture.edit(sums.*side);
}

/// Flags the run, naming the first such entry's voucher, date and account.
inline void fail_on_invalid_amount(RunOutcome& outcome, const JournalRecord& entry) {
  outcome.fail(Text<200>::joined(
      {"EL IMPORTE DE UN MOVIMIENTO DEL COMPROBANTE ", entry.voucher_type, " ",
       entry.journal_voucher_number, " DEL ", full_day_month_year(printable_date(entry.entry_date)),
       " (CUENTA ", entry.ledger_account_number.trimmed(), ") NO ES UN NUMERO"}));
}

}  // namespace treasury
