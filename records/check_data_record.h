// The check that a caller asks to have printed.
#pragma once

#include "records/bank_movement_record.h"

namespace treasury {

/// It begins with the key by which its movement is found again.
struct CheckDataRecord : MovementPrintKey {
  Text<50> payee_name;
  SignedDigits<15> check_amount;  ///< In cents. The sign is never printed.
  Unused<15> unused_132;
  Text<3> currency_code;
};
static_assert(sizeof(CheckDataRecord) == 149);

}  // namespace treasury
