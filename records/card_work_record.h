// The lines of the card-file transformation, in its work file and in its output.
#pragma once

#include "records/fields.h"

namespace treasury {

using CardLine = Text<419>;

/// Keyed by a counter, so that the lines come back in the order in which they went in.
struct CardWorkRecord {
  Digits<10> card_sort_sequence;
  CardLine line;
};
static_assert(sizeof(CardWorkRecord) == 429);

struct CardOutputRecord {
  CardLine line;
  Text<2> ending = "\n\r";  ///< Part of the record, in this order; it keeps the line's blanks.
};
static_assert(sizeof(CardOutputRecord) == 421);

}  // namespace treasury
