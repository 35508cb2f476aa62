// Which fields of the print request each kind of line sets.
#include "COPYS/check_printing/check_lines.h"

namespace treasury {
namespace {

// Turns composed lines into print requests: add_line collects them, and set_request later writes
// one at a time into a request that is reused, so a field one kind skips keeps its earlier value.
constexpr std::string_view CHECK_TITLE = "Impresi\xF3n de Cheques";
constexpr std::size_t FIXED_LINE_LENGTH = 85;

void clear_printer_settings(PrintRequest& request) {
  request.print_parameter = 0;
  request.font_code = "";
  request.printer_options = "";
  request.option_code = "00";
  request.alternate_font_code = "";
}

}  // namespace

void add_line(CheckRun& run, CheckLines& lines, LineKind kind, const DocumentLine& line) {
  // The line is appended even when its defect fails the run, so the outcome must be checked before
  // the lines are printed.
  if (!line.defect().empty()) run.outcome.fail(line.defect());
  lines.push_back({kind, std::string{line.text()}});
}

void set_request(CheckRun& run, const CheckLine& line) {
  PrintRequest& request = run.request;
  request.document_title = CHECK_TITLE;
  request.line_text = line.text;
  if (line.kind == LineKind::FIXED) {
    request.print_function = PRINT_FIXED_LINE;
    request.line_length = FIXED_LINE_LENGTH;
  } else {
    request.print_function = PRINT_MODEL_LINE;
    request.line_length = run.style.stated_line_length;
    request.request_code_2 = "00";
    request.request_flag_3 = "1";
  }
  if (line.kind == LineKind::MODEL) {
    request.request_flag_2 = "N";
  } else {
    // Voucher and fixed lines blank the font and option fields; a model line sent after a voucher
    // line finds them still cleared.
    clear_printer_settings(request);
  }
}

}  // namespace treasury
