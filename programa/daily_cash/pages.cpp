// Counts the lines and prints the page heading.
#include "programa/daily_cash/pages.h"

#include <utility>

#include "COPYS/editing/dates.h"
#include "platform/clock.h"

namespace treasury::daily_cash {
namespace {

// Counts the lines sent to the spool writer and prints a heading whenever a page begins. print
// writes through print_with_next and then tests the counter, while print_with_next first prints
// the heading that is pending. The heading reads the group labels at the moment it is printed, so
// a caller has to set them before the line that brings it out.
constexpr Picture PAGE_NUMBER{"Z,ZZZ"};
constexpr Line RULE = Line::filled('-');

/// The heading counts without its two blank lines.
constexpr int HEADING_LINES = 9;

constexpr Line COLUMN_TITLES = line_of({
    {18, "D E S C R I P C I O N"},
    {56, "BCO.   CTA. CTE.      CHEQUE    R.CAJA"},
    {95, "APORT./AHORRO/VARIOS"},
    {120, "C A P I T A L"},
    {141, "INTERES/INT.COMP."},
    {163, "MORA/OTROS "},
    {181, "T  O  T  A  L"},
    {197, " VOUCHER/RECIBO "},
});

// Controls other than these two count as one line, NEW_PAGE included; the heading then replaces
// the count anyway.
int lines_taken_by(const CarriageControl& control) {
  if (control == SAME_LINE) return 0;
  return control == AFTER_BLANK_LINE ? 2 : 1;
}

}  // namespace

Pages::Pages(const CommonArea& common_area, ReportWriter& writer, const GroupLabels& labels,
             bool shows_cashier_label)
    : common_area_(common_area),
      writer_(writer),
      labels_(labels),
      shows_cashier_label_(shows_cashier_label),
      start_time_(now().time) {}

void Pages::print(const CarriageControl& control, const Line& line) {
  print_with_next(control, line);
  // The test belongs to print alone. After print_with_next the count may already be past the
  // limit, and the heading waits until the following print has written its line.
  if (line_counter_.overflows_page(common_area_)) print_heading();
}

void Pages::print_with_next(const CarriageControl& control, const Line& line) {
  // The flag starts out true, so the first line printed gets the first heading. It is cleared
  // here, so one call of end_page brings one heading, however many lines follow.
  if (std::exchange(heading_pending_, false)) print_heading();
  write(control, line);
  line_counter_ += lines_taken_by(control);
}

// The heading goes out through write, which neither counts lines nor tests for a full page, so it
// cannot call for another heading. The counter is set once at the end: a line after a blank one
// then brings it from 9 to 11.
void Pages::print_heading() {
  ++page_counter_;
  const auto time = Text<6>::joined({start_time_.hours(), ":", start_time_.minutes(), ":"});
  // clang-format off
  write(NEW_PAGE,         line_of({{1, common_area_.company_name_lines[0]},
                                   {121, REPORT_ID},
                                   {196, "PAGINA.-"},
                                   {208, PAGE_NUMBER.edit(page_counter_.value())}}));
  write(NEXT_LINE,        line_of({{1, common_area_.company_name_lines[1]},
                                   {195, "FECHA.-"},
                                   {203, full_day_month_year(common_area_.process_date)}}));
  write(NEXT_LINE,        line_of({{1, labels_[OFFICE]},
                                   {196, "HORA.-"},
                                   {206, time}}));
  write(AFTER_BLANK_LINE, line_of({{80, " CAJA DIARIO TESORERIA     EN "},
                                   {110, labels_[CURRENCY]}}));
  write(AFTER_BLANK_LINE, line_of({{1, shows_cashier_label_ ? "CAJERO/OPERADOR : " : ""},
                                   {19, labels_[CASHIER]},
                                   {185, "MOVIMIENTOS DEL :"},
                                   {203, labels_[DATE]}}));
  write(NEXT_LINE,        RULE);
  write(NEXT_LINE,        COLUMN_TITLES);
  write(NEXT_LINE,        RULE);
  write(NEXT_LINE,        line_of({{83, labels_[INCOME_EXPENSE]}}));
  // clang-format on
  line_counter_ = HEADING_LINES;
}

void Pages::write(const CarriageControl& control, const Line& line) {
  writer_.write_spool_line({control, line});
}

}  // namespace treasury::daily_cash
