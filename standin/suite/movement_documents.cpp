// The operations module's look-up of a cash movement's voucher and receipt.
#include "records/cash_movement_record.h"
#include "records/common_area.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

/// With no file of documents to read, the voucher is the movement's reference number, and a
/// payment in cash has its operation's reference as its receipt.
void find_documents(const CommonArea& /*common_area*/, const Text<500>& movement_area,
                    Digits<15>& voucher_number, Digits<15>& receipt_number,
                    const Unused<3>& /*unused_5*/, const Unused<30>& /*unused_6*/,
                    const Unused<15>& /*unused_7*/, const Unused<20>& /*unused_8*/,
                    const Unused<10>& /*unused_9*/) {
  const auto movement = from_text<CashMovementRecord>(movement_area);
  voucher_number = movement.reference_number.value();
  receipt_number =
      movement.payment_form == paid_by::CASH ? Digits<6>{movement.operation_reference}.value() : 0;
}

const NativeProgram<find_documents> NALTR45{"Naltr45"};

}  // namespace
}  // namespace treasury::standin
