// The fixed form's layout, and its way to the print service.
#include "COPYS/check_printing/fixed_check.h"

#include "platform/printing.h"

namespace treasury {
namespace {

// Lays out the form in memory, with text on four of its lines and the rest left empty, then sends
// it line by line and closes the job.
constexpr std::size_t LINE_COUNT = 18;
constexpr std::size_t LINE_WIDTH = 89;
constexpr std::string_view PRINTER_WITHOUT_API = "keldimpresiones";

void send(CheckRun& run) {
  if (run.common_area.exchange_text == PRINTER_WITHOUT_API) {
    print_without_api(run.common_area, run.request);
  } else {
    print(run.common_area, run.request);
  }
}

}  // namespace

CheckLines compose_fixed_check(CheckRun& run) {
  const CheckDataRecord& check = run.check;
  // Taking the value relies on print_check having refused an amount that is not a number.
  const Cents amount = check.check_amount.value();
  const Text<100> words = amount_in_words_and_cancel(run.common_area, amount, check.currency_code);
  run.common_area.current_program_id = CHECK_PROGRAM_ID;  // GUMBR17 may have put its own there

  std::vector<DocumentLine> form(LINE_COUNT, DocumentLine{LINE_WIDTH});
  const auto line = [&](std::size_t number) -> DocumentLine& { return form[number - 1]; };
  line(1).put_figures(74, CHECK_AMOUNT, amount);
  line(4).put(1, check.document_number);
  line(4).put(11, check.payee_name);
  line(6).put_words(36, words.part(1, 54));
  line(8).put(25, words.part(55));

  CheckLines lines;
  for (const DocumentLine& each : form) add_line(run, lines, LineKind::FIXED, each);
  return lines;
}

void print_fixed_check(CheckRun& run, const CheckLines& lines) {
  for (const CheckLine& line : lines) {
    set_request(run, line);
    send(run);
  }
  // set_request stores PRINT_FIXED_LINE, so the end-of-job function must be assigned after it. The
  // empty text keeps the last line out of the closing request.
  set_request(run, {LineKind::FIXED, ""});
  run.request.print_function = PRINT_END_OF_JOB;
  send(run);
}

}  // namespace treasury
