// One movement in the temporary indexed file that a movement query hands to its caller.
#pragma once

#include "records/fields.h"

namespace treasury {

using QueryFileName = Text<42>;

/// The file's key: it runs on from one query to the next, until the program is cancelled.
using QuerySequence = Digits<15>;

/// VORPT09A's record.
struct MovementQueryRecord {
  QuerySequence query_sequence;
  Digits<8> query_date;  ///< DDMMYYYY.
  Text<3> kind_abbreviation;
  Text<10> document_number;
  Text<20> document_extension;
  Text<30> secondary_text;
  Text<50> reference_text;
  Text<4> auxiliary_code;
  PackedAmount query_amount;  ///< Negated for a credit.
  Text<24> grouping_text;
};
static_assert(sizeof(MovementQueryRecord) == 172);

/// VORPT66A's record.
struct SecondMovementQueryRecord : MovementQueryRecord {
  Text<8> extension_text;
};
static_assert(sizeof(SecondMovementQueryRecord) == 180);

}  // namespace treasury
