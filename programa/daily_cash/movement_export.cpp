// Turns a movement into its export line, and keeps the export file.
#include "programa/daily_cash/movement_export.h"

#include <optional>
#include <utility>

#include "COPYS/frame/free_file_name.h"
#include "platform/clock.h"
#include "platform/suite.h"
#include "programa/daily_cash/export_completions.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;

constexpr Label EXPORT_LABEL = "NALTA30";

/// The drive, the two dates and "CON.000".
using ExportFileName = Text<26>;

/// The export's name, the station's number, the time at which the run's export began and ".new".
using ExportWorkingName = Text<48>;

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

  // The run exports nothing once a movement's amounts are not all numbers.
  line.first_amount = amount(movement, 1).figure().value();
  if (is(movement, {LOANS, "05"})) {
    line.second_amount = amount(movement, 2).figure().value();
    line.third_amount = amount(movement, 3).figure().value();
  } else {
    line.second_amount = sum_of_amounts(movement, 2, 14).figure().value();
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

bool MovementExport::write(const Movement& movement) {
  if (failed_ || is_left_out(movement)) return true;
  CashMovementExportRecord line = copy_of(movement);
  if (!complete_from_source_module(common_area_, movement, line)) {
    refuse();
    return false;
  }
  blank_line_breaks(line);  // first, so that a field of line breaks alone is marked as blank
  mark_missing_values(line);

  if (file_.is_open() || begin()) ok_else_fail(BTR_INSERT, file_.write(text_of(line)).as_number());
  return true;
}

void MovementExport::close() {
  if (failed_ || !placement_) return;
  if (!ok_else_fail(BTR_CLOSE, file_.close().as_number())) return;
  if (placement_->put_in_place() != FilePlacement::Outcome::PLACED) {
    fail(RENAMING_REPORTED_AS, result_status(placement_->renaming_result()));
  }
}

void MovementExport::abandon(Operation failed_read, Status read_status) {
  if (placement_) ok_else_fail(failed_read, read_status);
}

/// The working name is the run's own: another run of these dates on this station, in another
/// window, writes into it only where both found it free before either opened it, in one hundredth
/// of a second. No later run finds it, so a kill leaves it for the operator. An earlier export that
/// an earlier run had put aside comes back under the name first; one that cannot come back ends the
/// export before it begins.
bool MovementExport::begin() {
  // Anything but digits could lead the name into another folder.
  if (!selection_.date_from.is_numeric() || !selection_.date_to.is_numeric()) {
    return ok_else_fail(BTR_OPEN, BTR_STATUS_UNUSABLE_NAME);
  }
  const auto name = ExportFileName::joined(
      {common_area_.data_drive, ":\\", selection_.date_from, selection_.date_to, "CON.000"});
  const auto working_name_at = [&](const Time& time) {
    return ExportWorkingName::joined(
        {name, ".", file_name_digits(common_area_.station_number), ".", time, ".new"});
  };
  const std::optional<ExportWorkingName> working_name = free_file_name(now().time, working_name_at);
  if (!working_name) return ok_else_fail(BTR_OPEN, BTR_STATUS_FILE_EXISTS);
  placement_.emplace(common_area_, name.view(), working_name->view());
  if (!placement_->settle_aside_file()) {
    fail(BTR_OPEN, result_status(placement_->refusal()));
    return false;
  }
  return ok_else_fail(BTR_OPEN, file_.open_output(placement_->working_name()).as_number());
}

bool MovementExport::ok_else_fail(Operation operation, Status status) {
  if (status == BTR_STATUS_SUCCESS) return true;
  fail(operation, status);
  return false;
}

void MovementExport::fail(Operation operation, Status status) {
  if (failed_) return;
  report_error(common_area_, EXPORT_LABEL, operation, status);
  refuse();
}

void MovementExport::refuse() {
  if (std::exchange(failed_, true)) return;
  file_.close();  // whatever it answers, the working file goes
  if (placement_ && !placement_->discard()) {
    report_error(common_area_, EXPORT_LABEL, REMOVAL_REPORTED_AS,
                 result_status(placement_->refusal()));
  }
}

}  // namespace treasury::daily_cash
