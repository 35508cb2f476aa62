// Finds the check's movements, and marks them in one transaction.
#include "COPYS/check_printing/printed_mark.h"

#include "platform/clock.h"
#include "platform/file_module.h"

namespace treasury {
namespace {

/// It says that the check is out, so that nobody prints it a second time.
constexpr std::string_view NOT_MARKED =
    "El cheque se imprimi\xF3, pero no se pudo marcar como impreso";

bool is_movement_of(const CheckDataRecord& check, const BankMovementRecord& movement) {
  return movement.company_code == check.company_code && movement.bank_code == check.bank_code &&
         movement.account_number == check.account_number &&
         movement.movement_date == check.movement_date &&
         movement.document_number == check.document_number;
}

}  // namespace

void PrintedMark::set() {
  run_.common_area.error_flag = ERROR_FLAG_CLEAR;
  if (!transaction_.begin() || !mark_movements()) run_.outcome.fail(NOT_MARKED);
}

void PrintedMark::settle() {
  if (run_.common_area.error_flag != ERROR_FLAG_CLEAR) {
    transaction_.abort_transaction();
  } else if (!transaction_.end_transaction()) {
    run_.outcome.fail(NOT_MARKED);
  }
}

bool PrintedMark::mark_movements() {
  CommonArea& common_area = run_.common_area;
  FileModule<BankMovementFile> movements{common_area, OPEN_MODE_NORMAL};
  auto movement = blank<BankMovementRecord>();
  Status status = movements.get_greater_or_equal<MovementPrintKey>(movement, run_.check);
  // The mark moves a record along this key, but the next read goes on from where it stood.
  for (; status == BTR_STATUS_SUCCESS; status = movements.get_next(movement)) {
    if (!is_movement_of(run_.check, movement)) return true;
    if (movement.printed_flag == CHECK_PRINTED) continue;

    movement.printed_flag = CHECK_PRINTED;
    movement.change_stamp =
        change_stamp<ChangeStampB>(common_area, common_area.process_date, now().time);
    if (movements.update(movement, MovementPrintKey::KEY_NUMBER) != BTR_STATUS_SUCCESS) {
      return false;
    }
    notices_.write_integration_notice(common_area, BankMovementFile::MODULE, NOTICE_UPDATED,
                                      text_of(movement));
  }
  return status == BTR_STATUS_END_OF_FILE;
}

}  // namespace treasury
