// VORPT10A: prints a check and marks its movement. A check that comes from a model goes to the
// print service line by line.
#include "COPYS/check_printing/check_printer.h"
#include "COPYS/frame/program.h"
#include "platform/printing.h"

namespace treasury {
namespace {

constexpr CheckStyle STYLE{
    .program_name = "Vorpt10a",
    .source_unit = "VORPT10A",
    .model_width = 120,
    .stated_line_length = 130,
    .words_advance = 120,
    .words_name_the_currency = false,
    .queue_counter_digits = 4,
};

class PrintServiceLines final : public ModelDestination {
 public:
  void take(CheckRun& run, const CheckLines& lines) override {
    Digits<4>& printer_width = run.common_area.printer_width;
    for (const CheckLine& line : lines) {
      set_request(run, line);
      const Digits<4> saved_printer_width = std::exchange(printer_width, run.request.line_length);
      print(run.common_area, run.request);
      printer_width = saved_printer_width;
    }
  }
};

class CheckProgram {
 public:
  void run(CommonArea& common_area, const CheckDataRecord& check,
           const PrintRequest& callers_request) {
    audited_run(common_area, {STYLE.program_name, CHECK_PROGRAM_ID}, request_items_, [&] {
      PrintRequest request = callers_request;
      CheckRun run{common_area, STYLE, check, request};
      PrintServiceLines print_service;
      printer_.print_check(run, print_service);
    });
  }

 private:
  CheckPrinter printer_{STYLE};
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT10A, treasury::CheckProgram, 3)
