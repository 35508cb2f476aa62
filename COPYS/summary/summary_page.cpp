// The summary's heading, account line and total line.
#include "COPYS/summary/summary_page.h"

#include <utility>

#include "COPYS/editing/dates.h"
#include "COPYS/editing/picture.h"
#include "COPYS/journal/amounts.h"
#include "COPYS/journal/entry_dates.h"

namespace treasury {
namespace {

// Lays out the summary on numbered pages. An account line prints the heading first when a new page
// has been asked for; a total does not look at that request. Both kinds of line go through one
// counter, which starts at the heading's own length and begins another page when it overflows. The
// heading's values are read only when it is printed, so they must be in place before the account
// line that brings it out.
constexpr std::size_t LINE_WIDTH = 113;
// Three lines of run heading, two of group heading with a blank before each, and five of column
// heading: 3 + 4 + 5 = 12. A line added to any of them must be added here, or the page count goes
// wrong.
constexpr int HEADING_LINES = 12;

constexpr Picture PAGE_NUMBER{"Z,ZZZ"};
constexpr Picture ACCOUNT_AMOUNT{"Z,ZZZ,ZZZ,ZZZ,ZZZ.ZZ"};
// Its 23 characters from column 91 end at column 113, as do the 20 of ACCOUNT_AMOUNT from column
// 94, so that lines and totals align on the right.
constexpr Picture TOTAL_AMOUNT{"ZZZZ,ZZZ,ZZZ,ZZZ,ZZZ.ZZ"};

}  // namespace

SpoolAttributes SummaryStyle::spool_attributes(const CommonArea& common_area) const {
  return {spool_program_id, common_area.report_class_code, LINE_WIDTH};
}

void SummaryPage::print_account(const Text<100>& account_text, const Sums& sums) {
  if (std::exchange(heading_needed_, false)) summary_page_heading();
  PrintLine line;
  line.put(4, edited_sum(ACCOUNT_AMOUNT, sums, &Sums::debit));
  // Fills columns 27 to 92, clear of the credit at 94; any text beyond 66 characters is cut.
  line.put(27, account_text.part(1, 66));
  line.put(94, edited_sum(ACCOUNT_AMOUNT, sums, &Sums::credit));
  print_counted(line);
}

void SummaryPage::print_total(std::string_view label, const Sums& sums) {
  PrintLine line{AFTER_BLANK_LINE};
  line.put(1, edited_sum(TOTAL_AMOUNT, sums, &Sums::debit));
  line.put(51, label);
  line.put(91, edited_sum(TOTAL_AMOUNT, sums, &Sums::credit));
  print_counted(line);
}

void SummaryPage::print_counted(const PrintLine& line) {
  writer_.write_spool_line(line);
  ++line_count_;
  if (line_count_.overflows_page(common_area_)) summary_page_heading();
}

void SummaryPage::summary_page_heading() {
  ++page_number_;
  line_count_ = HEADING_LINES;
  print_run_heading();
  print_group_heading();
  print_column_heading();
}

void SummaryPage::print_run_heading() {
  PrintLine line{NEW_PAGE};
  line.put(1, common_area_.company_name_lines[0]);
  line.put(66, style_.printed_program_id);
  line.put(95, "PAGINA.-");
  line.put(109, PAGE_NUMBER.edit(page_number_.value()));
  writer_.write_spool_line(line);

  line = {};
  line.put(1, common_area_.company_name_lines[1]);
  if (common_area_.is_practice()) line.put(66, "PRACTICAS");
  line.put(96, "FECHA.-");
  line.put(104, day_month_year(common_area_.process_date));
  writer_.write_spool_line(line);

  line = {};
  line.put(1, style_.caption);
  line.put(96, "HORA .-");
  // The time was taken when the page object was made, so every page of a run shows the same one.
  line.put(106, without_leading_zero(start_time_.hours()));
  line.put(108, style_.time_separator);
  line.put(109, start_time_.minutes());
  writer_.write_spool_line(line);
}

void SummaryPage::print_group_heading() {
  PrintLine line{AFTER_BLANK_LINE};
  line.put(style_.title_column, style_.title);
  // Twenty characters of currency name and four of " AL " leave ten for the date.
  line.put(style_.currency_column,
           Text<34>::joined({heading.currency_name, " AL ",
                             day_month_year(printable_date(heading.entry_date))}));
  writer_.write_spool_line(line);

  line = {AFTER_BLANK_LINE};
  line.put(1, heading.office_name);
  line.put(39, heading.operator_name);
  if (heading.voucher) {
    line.put(92, "COMPROBANTE :");
    line.put(106, heading.voucher->type);
    line.put(108, heading.voucher->number);
  }
  writer_.write_spool_line(line);
}

void SummaryPage::print_column_heading() {
  const PrintLine rule{.text = Text<LINE_WIDTH>::filled('-')};
  writer_.write_spool_line(rule);

  PrintLine line;
  line.put(47, "C   U   E   N   T   A");
  writer_.write_spool_line(line);

  line = {};
  line.put(7, "C A R G O S");
  line.put(27, Text<61>::filled('-'));
  line.put(94, "A B O N O S");
  writer_.write_spool_line(line);

  line = {};
  line.put(33, "NUMERO");
  line.put(60, "N  O  M  B  R  E");
  writer_.write_spool_line(line);

  writer_.write_spool_line(rule);
}

}  // namespace treasury
