// An entry's date as the journal's reports take it. One that is not a day of the calendar (blanks,
// zeros, binary zeros, month 13) is posted nowhere: the run's message names its voucher, and the
// reports print its digits as they stand, with "?" for every character that is not one.
#pragma once

#include "COPYS/frame/processing_program.h"
#include "records/journal_record.h"

namespace treasury {

/// What a report prints of the date in place of the date itself; a true date is left as it is.
constexpr Date printable_date(const Date& date) {
  Date printable = date;
  for (std::size_t position = 1; position <= Date::WIDTH; ++position) {
    if (!is_digit(date.part(position, 1).front())) printable.put(position, "?");
  }
  return printable;
}

/// Flags the run, naming the first such entry's voucher and account, and the date as it stands.
inline void fail_on_invalid_date(RunOutcome& outcome, const JournalRecord& entry) {
  outcome.fail(Text<200>::joined({"LA FECHA DE UN MOVIMIENTO DEL COMPROBANTE ", entry.voucher_type,
                                  " ", entry.journal_voucher_number, " (CUENTA ",
                                  entry.ledger_account_number.trimmed(), ") NO ES UNA FECHA: \"",
                                  printable_date(entry.entry_date), "\""}));
}

}  // namespace treasury
