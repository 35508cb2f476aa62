// The operations module's answer to which voucher and receipt a cash movement has.
#pragma once

#include "platform/call.h"
#include "records/cash_movement_record.h"
#include "records/common_area.h"

namespace treasury {

/// Zero stands for none.
struct MovementDocuments {
  Digits<15> voucher_number;
  Digits<15> receipt_number;
};

inline MovementDocuments documents_of(CommonArea& common_area, const CashMovementRecord& movement) {
  static NamedProgram naltr45{"Naltr45"};
  MovementDocuments documents;
  naltr45(common_area, Text<500>{text_of(movement)}, documents.voucher_number,
          documents.receipt_number, Unused<3>{}, Unused<30>{}, Unused<15>{}, Unused<20>{},
          Unused<10>{});
  return documents;
}

}  // namespace treasury
