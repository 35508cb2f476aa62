// The credit note that a caller asks to have printed, and the two records that come with it.
#pragma once

#include "records/date.h"

namespace treasury {

struct CreditNoteData {
  Text<4> company_code;
  Text<8> note_group;
  Text<8> note_client_code;
  Unused<37> unused_21;
  Text<40> note_concept;
  Date note_date;
  PackedAmount note_subtotal;
  PackedAmount note_tax;
  Unused<31> unused_122;
  Text<10> note_check_number;
};
static_assert(sizeof(CreditNoteData) == 162);

/// The start of the caller's record that names the note's layout model.
struct CreditNoteModelHolder {
  Unused<53> unused_1;
  Text<26> layout_model_name;
};
static_assert(sizeof(CreditNoteModelHolder) == 79);

/// The start of a `CurrencyRecord`.
struct CreditNoteCurrency {
  Unused<4> unused_1;
  Text<3> currency_code;
};
static_assert(sizeof(CreditNoteCurrency) == 7);

}  // namespace treasury
