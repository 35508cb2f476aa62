// The road of one check: its model or the fixed form, its destination, its mark.
#include "COPYS/check_printing/check_printer.h"

#include "COPYS/check_printing/fixed_check.h"
#include "COPYS/check_printing/model_check.h"
#include "COPYS/check_printing/print_queue.h"
#include "COPYS/check_printing/printed_mark.h"
#include "platform/file_module.h"
#include "platform/printing.h"
#include "records/bank_record.h"
#include "records/company_settings_record.h"

namespace treasury {
namespace {

void deliver_model_check(CheckRun& run, const CheckLines& lines, ModelDestination& destination,
                         PrintedMark& mark) {
  destination.take(run, lines);
  if (run.outcome.failed()) return;
  run.request.print_function = PRINT_END_OF_JOB;
  print(run.common_area, run.request);
  mark.set();
}

/// A check that waits in the queue is not printed yet, so it gets no mark.
void deliver_fixed_check(CheckRun& run, const CheckLines& lines, PrintQueue& queue,
                         PrintedMark& mark) {
  if (queue.is_selected()) {
    queue.add(lines);
  } else {
    print_fixed_check(run, lines);
    mark.set();
  }
}

}  // namespace

void CheckPrinter::print_check(CheckRun& run, ModelDestination& destination) {
  Transaction transaction{run.common_area};
  PrintQueue queue{run, transaction};
  PrintedMark mark{run, notices_, transaction};

  if (!run.check.check_amount.is_valid()) {
    run.outcome.fail(Text<200>::joined(
        {"El importe del cheque ", run.check.document_number.trimmed(), " no es un n\xFAmero"}));
  } else if (const std::optional<CheckLines> from_model = compose_from_model(run)) {
    if (!run.outcome.failed()) deliver_model_check(run, *from_model, destination, mark);
  } else if (!run.outcome.failed()) {
    destination.dismiss();
    const CheckLines fixed = compose_fixed_check(run);
    read_company_settings(run);
    if (!run.outcome.failed()) deliver_fixed_check(run, fixed, queue, mark);
  }

  FileModule<BankFile>{run.common_area}.close();
  FileModule<BankMovementFile>{run.common_area}.close();
  FileModule<CompanySettingsFile>{run.common_area}.close();
  queue.close();
  mark.settle();
}

/// The system module sees this read, though the fixed form has no line for the company's place.
void CheckPrinter::read_company_settings(CheckRun& run) {
  if (settings_company_ == run.check.company_code) return;
  settings_company_ = run.check.company_code;
  auto settings = blank<CompanySettingsRecord>();
  settings.company_code = run.check.company_code;
  settings.place_name = "LIMA";
  FileModule<CompanySettingsFile>{run.common_area}.get_equal(settings);
}

}  // namespace treasury
