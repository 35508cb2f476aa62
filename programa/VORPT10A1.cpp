// VORPT10A1: prints the check that pays a loan out, and marks its movement. A check that comes from
// a model goes into a markup file, whose name the caller gets back, blank when the file does not
// hold it. The caller's print request is filled in place.
#include "COPYS/check_printing/check_printer.h"
#include "COPYS/frame/program.h"
#include "programa/loan_check/markup_file.h"

namespace treasury {
namespace {

constexpr CheckStyle STYLE{
    .program_name = "Vorpt10a1",
    .source_unit = "VORPT10A1",
    .model_width = 180,
    .stated_line_length = 180,
    .words_advance = 130,
    .words_name_the_currency = true,
    .queue_counter_digits = 3,
};

class LoanCheckProgram {
 public:
  void run(CommonArea& common_area, const CheckDataRecord& check, PrintRequest& request,
           MarkupFileName& markup_file_name) {
    audited_run(common_area, {STYLE.program_name, CHECK_PROGRAM_ID}, request_items_, [&] {
      markup_file_name = free_markup_file_name(common_area);
      CheckMarkupFile markup{common_area, markup_file_name, request};
      CheckRun run{common_area, STYLE, check, request};
      printer_.print_check(run, markup);
      if (!markup.is_placed()) markup_file_name = MarkupFileName{};
    });
  }

 private:
  CheckPrinter printer_{STYLE};
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT10A1, treasury::LoanCheckProgram, 4)
