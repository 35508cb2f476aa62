// Finds the check's movements, and marks them in one transaction.
#include "COPYS/check_printing/printed_mark.h"

#include "platform/clock.h"
#include "platform/file_module.h"

namespace treasury {
namespace {

/// It says that the check is out, so that nobody prints it a second time.
constexpr std::string_view NOT_MARKED =
    "El cheque se imprimi\xF3, pero no se pudo marcar como impreso";
constexpr std::string_view MARK_UNKNOWN =
    "El cheque se imprimi\xF3, pero no se pudo saber si qued\xF3 marcado como impreso";
constexpr std::string_view NOT_ABORTED = ". No se ha podido anular la transacci\xF3n";

bool is_movement_of(const CheckDataRecord& check, const BankMovementRecord& movement) {
  return movement.company_code == check.company_code && movement.bank_code == check.bank_code &&
         movement.account_number == check.account_number &&
         movement.movement_date == check.movement_date &&
         movement.document_number == check.document_number;
}

bool has_mark_of(const BankMovementRecord& movement, const BankMovementRecord& as_marked) {
  return movement.printed_flag == CHECK_PRINTED &&
         text_of(movement.change_stamp) == text_of(as_marked.change_stamp);
}

}  // namespace

void PrintedMark::set() {
  run_.common_area.error_flag = ERROR_FLAG_CLEAR;
  if (transaction_.begin() && mark_movements()) return;
  // Without a transaction the marks made before the failure stay, and the others may be missing.
  const bool some_may_stand = !run_.common_area.uses_transactions() && !none_stands_;
  run_.outcome.fail(some_may_stand ? MARK_UNKNOWN : NOT_MARKED);
  // The host's later writes would sit in the transaction that the station may still hold.
  if (transaction_.may_still_be_open()) run_.outcome.name_file(NOT_ABORTED, "");
}

/// A commit that answers failure may have been made all the same: the marks, read again, tell.
void PrintedMark::settle() {
  if (run_.common_area.error_flag != ERROR_FLAG_CLEAR) return take_back();
  if (transaction_.end_transaction()) return;
  if (transaction_.may_still_be_open()) {
    // Its reads would see its own marks.
    run_.outcome.fail(MARK_UNKNOWN);
    run_.outcome.name_file(NOT_ABORTED, "");
    return;
  }
  switch (marks_on_file()) {
    case Standing::ALL:
      return;
    case Standing::NONE:
      return run_.outcome.fail(NOT_MARKED);
    case Standing::UNKNOWN:
      return run_.outcome.fail(MARK_UNKNOWN);
  }
}

/// The flag may be another program's, raised while the marks were made: the check is out all the
/// same, and the caller must hear that it is not marked.
void PrintedMark::take_back() {
  const bool holds_marks = transaction_.is_pending();
  transaction_.abort_transaction();
  if (!holds_marks) return;
  if (!transaction_.may_still_be_open()) return run_.outcome.fail(NOT_MARKED);
  // A later commit of the station may still make them.
  run_.outcome.fail(MARK_UNKNOWN);
  run_.outcome.name_file(NOT_ABORTED, "");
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
      if (!common_area.uses_transactions()) find_out(movements, movement);
      return false;
    }
    announce(movement);
  }
  return status == BTR_STATUS_END_OF_FILE;
}

void PrintedMark::announce(const BankMovementRecord& movement) {
  marked_.push_back(movement);
  none_stands_ = false;
  notices_.write_integration_notice(run_.common_area, BankMovementFile::MODULE, NOTICE_UPDATED,
                                    text_of(movement));
}

/// Without a transaction, an update that answers failure may have been made all the same: its
/// mark, read again, then gets its notice like any other.
void PrintedMark::find_out(FileModule<BankMovementFile>& movements,
                           const BankMovementRecord& as_marked) {
  BankMovementRecord movement = as_marked;
  if (movements.get_equal(movement) != BTR_STATUS_SUCCESS) {
    none_stands_ = false;
  } else if (has_mark_of(movement, as_marked)) {
    announce(as_marked);
  }
}

/// The run has closed the module already, and closes it again after the reads.
PrintedMark::Standing PrintedMark::marks_on_file() {
  if (marked_.empty()) return Standing::ALL;
  FileModule<BankMovementFile> movements{run_.common_area};
  std::size_t standing = 0;
  bool all_read = true;
  for (const BankMovementRecord& as_marked : marked_) {
    BankMovementRecord movement = as_marked;
    if (movements.get_equal(movement) != BTR_STATUS_SUCCESS) {
      all_read = false;
    } else if (has_mark_of(movement, as_marked)) {
      ++standing;
    }
  }
  movements.close();
  if (standing == marked_.size()) return Standing::ALL;
  return all_read && standing == 0 ? Standing::NONE : Standing::UNKNOWN;
}

}  // namespace treasury
