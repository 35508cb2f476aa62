// Turns a movement into its export line, and keeps the export file.
#include "programa/daily_cash/movement_export.h"

#include <utility>

#include "COPYS/frame/free_file_name.h"
#include "platform/clock.h"
#include "platform/suite.h"
#include "programa/daily_cash/export_completions.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;

constexpr Label EXPORT_LABEL = "NALTA30";

/// Stands for "no value" in the export's optional fields.
constexpr char HIGH_VALUE = '\xFF';

/// The reversals whose reference number names the operation that they reverse.
constexpr auto REFERRING_KINDS = std::to_array<MovementKind>(
    {{SUNDRY, "96"}, {SUNDRY, "97"}, {FOREIGN_EXCHANGE, "05"}, {FOREIGN_EXCHANGE, "06"}});

bool is_left_out(const Movement& movement) {
  return (is(movement, {SAVINGS, "18"}) && movement.payment_form != paid_by::CASH) ||
         (movement.module_code == FOREIGN_EXCHANGE && movement.currency_code == NATIONAL_CURRENCY);
}

CashMovementExportRecord copy_of(const Movement& movement) {
  CashMovementExportRecord line;
  line.company_code = movement.company_code;
  line.office_code = movement.office_code;
  line.movement_date = movement.movement_date;
  line.cashier_code = movement.cashier_code;
  line.currency_code = movement.currency_code;
  line.income_expense = movement.income_expense;
  line.counterpart_module = movement.counterpart_module;
  line.loan_key_text = movement.loan_key_text;
  line.concept_code_2 = movement.concept_code_2;
  line.loan_key_code = movement.loan_key_code;
  line.loan_key_number = movement.loan_key_number;
  line.saver_key_code = movement.saver_key_code;
  line.client_code = movement.client_code;
  line.saver_key_suffix = movement.saver_key_suffix;
  line.auxiliary_text_2 = movement.auxiliary_text_2;
  line.operation_reference = movement.operation_reference;
  line.concept_code = movement.concept_code;
  line.module_code = movement.module_code;
  line.cash_operation_code = movement.cash_operation_code;
  line.payment_form = movement.payment_form;
  line.auxiliary_text_1 = movement.auxiliary_text_1;
  line.movement_description = movement.movement_description;
  line.bank_code = movement.bank_code;
  line.account_number = movement.account_number;
  line.check_number = movement.check_number;

  line.first_amount = amount(movement, 1);
  if (is(movement, {LOANS, "05"})) {
    line.second_amount = amount(movement, 2);
    line.third_amount = amount(movement, 3);
  } else {
    line.second_amount = sum_of_amounts(movement, 2, 14);
  }
  line.reference_number = movement.reference_number.value();
  for (const MovementKind& kind : REFERRING_KINDS) {
    if (is(movement, kind)) line.related_reference = movement.reference_number.value();
  }
  return line;
}

template <std::size_t N>
void mark_if_blank(Text<N>& field) {
  if (field.is_blank()) field = Text<N>::filled(HIGH_VALUE);
}

void mark_missing_values(CashMovementExportRecord& line) {
  mark_if_blank(line.movement_description);
  mark_if_blank(line.check_number);
  mark_if_blank(line.savings_text);
  mark_if_blank(line.customer_document_type);
  mark_if_blank(line.customer_document_number);
  mark_if_blank(line.customer_name);
  if (line.account_number.is_blank()) line.exchange_flag = Text<1>::filled(HIGH_VALUE);
}

}  // namespace

void MovementExport::write(const Movement& movement) {
  if (failed_ || is_left_out(movement)) return;
  CashMovementExportRecord line = copy_of(movement);
  complete_from_source_module(common_area_, movement, line);
  blank_line_breaks(line);  // first, so that a field of line breaks alone is marked as blank
  mark_missing_values(line);

  if (file_.is_open() || begin()) ok_else_fail(BTR_INSERT, file_.write(text_of(line)).as_number());
}

void MovementExport::close() {
  if (failed_ || working_name_.is_blank()) return;
  if (!ok_else_fail(BTR_CLOSE, file_.close().as_number())) return;
  ok_else_fail(BTR_CREATE,
               result_status(rename_file(bytes_of(working_name_), bytes_of(file_name_))));
}

void MovementExport::abandon(Operation failed_read, Status read_status) {
  if (!file_name_.is_blank()) ok_else_fail(failed_read, read_status);
}

/// The export replaces a file of its name, an earlier run's, which the caller must not take for
/// this run's: it goes before the first line is written.
bool MovementExport::begin() {
  if (!ok_else_fail(BTR_OPEN, name_files())) return false;
  if (!removed_else_reported(file_name_)) {
    failed_ = true;
    return false;
  }
  return ok_else_fail(BTR_OPEN, file_.open_output(working_name_).as_number());
}

Status MovementExport::name_files() {
  // Anything but digits could lead the name into another folder.
  if (!selection_.date_from.is_numeric() || !selection_.date_to.is_numeric()) {
    return BTR_STATUS_UNUSABLE_NAME;
  }
  const Text<3> folder = Text<3>::joined({common_area_.data_drive, ":\\"});
  file_name_ = FileName::joined({folder, selection_.date_from, selection_.date_to, "CON.000"});
  const auto working_name = free_file_name(now().time, [&](const Time& time) {
    return FileName::joined({folder, file_name_digits(common_area_.user_number), time, ".tmp"});
  });
  if (!working_name) return BTR_STATUS_CREATE_FAILED;
  working_name_ = *working_name;
  return BTR_STATUS_SUCCESS;
}

bool MovementExport::ok_else_fail(Operation operation, Status status) {
  if (status == BTR_STATUS_SUCCESS) return true;
  if (!std::exchange(failed_, true)) {
    report_error(common_area_, EXPORT_LABEL, operation, status);
    file_.close();  // whatever it answers, the file goes
    // A renaming that answers failure may have been made all the same.
    if (removed_else_reported(working_name_)) removed_else_reported(file_name_);
  }
  return false;
}

bool MovementExport::removed_else_reported(FileName& name) {
  if (name.is_blank() || !file_exists(bytes_of(name))) return true;
  const CallResult removal = remove_file(bytes_of(name));
  if (removal == RESULT_SUCCESS) return true;
  report_error(common_area_, EXPORT_LABEL, BTR_DELETE, result_status(removal));
  return false;
}

}  // namespace treasury::daily_cash
