// Lays out a listing's heading and count line, and breaks its pages.
#include "COPYS/listing/listing_pages.h"

#include <string>

#include "COPYS/editing/dates.h"
#include "platform/clock.h"

namespace treasury {
namespace {

// Prepares the heading once per run and sends detail and count lines to the spool, keeping the
// count of lines on the page and the count and total of the current group. A full page only raises
// a flag, and the next detail line prints the new heading. The page number belongs to the caller
// and is raised with each heading.
constexpr Picture PAGE_NUMBER{"ZZ,ZZ9"};
constexpr Picture GROUP_COUNT{"ZZZ,ZZZ"};

/// Two of the heading's eight lines come after a blank one.
constexpr int HEADING_HEIGHT = 10;
constexpr std::size_t REASON_WIDTH = 50;

/// A total that gets this far could not take many more amounts, and prints as asterisks.
constexpr std::uint64_t LARGEST_TOTAL = 9'000'000'000'000'000'000;

/// All of the heading but the page number.
std::array<PrintLine, 8> heading_of(const CommonArea& common_area, const ListingForm& form,
                                    const DateRange& range) {
  // This line has to stay first in the array, because the page number is later put into its front
  // element.
  PrintLine page{NEW_PAGE, common_area.company_name_lines[0]};
  if (common_area.is_practice()) page.put(form.practice_column, "PRACTICAS");
  page.put(form.label_column, "PAGINA.-");

  PrintLine date{NEXT_LINE, common_area.company_name_lines[1]};
  date.put(form.label_column, "FECHA.-");
  date.put(form.right_aligned(10), day_month_year(common_area.process_date));

  PrintLine time;
  time.put(form.label_column, "HORA.-");
  time.put(form.right_aligned(5), hours_and_minutes(now().time));

  PrintLine title{AFTER_BLANK_LINE};
  title.put(form.title.column, form.title.text);
  title.put(form.range_column, Text<24>::joined({day_month_year(range.date_from), " AL ",
                                                 day_month_year(range.date_to)}));

  const std::string rule(form.rule_length, '-');
  return {page,
          date,
          time,
          title,
          {AFTER_BLANK_LINE, rule},
          {NEXT_LINE, form.column_titles[0]},
          {NEXT_LINE, form.column_titles[1]},
          {NEXT_LINE, rule}};
}

}  // namespace

ListingPages::ListingPages(CommonArea& common_area, const ListingForm& form, const DateRange& range,
                           ReportWriter& writer, PageNumber& page_number)
    : common_area_(common_area),
      form_(form),
      writer_(writer),
      page_number_(page_number),
      heading_(heading_of(common_area, form, range)) {}

void ListingPages::print_detail(const PrintLine& line, Cents amount) {
  ++group_count_;
  // Once past the limit the total stands still, so a later negative amount cannot bring it back
  // into range. The count goes on.
  if (!total_has_overflowed()) group_amount_total_ += amount;
  print_on_page(line);
}

// A reason of 120 characters puts 50 on the detail line, then 50 and 20 on two lines below. Those
// two may start a page but are not counted as records.
void ListingPages::print_detail_with_reason(PrintLine line, std::size_t column,
                                            std::string_view reason) {
  line.put(column, reason.substr(0, REASON_WIDTH));
  print_detail(line);
  for (std::size_t start = REASON_WIDTH; start < reason.size(); start += REASON_WIDTH) {
    const Text<REASON_WIDTH> piece = reason.substr(start);
    if (!piece.is_blank()) print_on_page({NEXT_LINE, line_of({{column, piece}})});
  }
}

void ListingPages::print_group_count() {
  if (group_count_.value() == 0 && group_amount_total_ == 0) return;
  const Cell& label = form_.count_label;
  PrintLine line;
  line.put(label.column, label.text);
  line.put(label.column + label.text.size(), GROUP_COUNT.edit(group_count_.value()));
  // On a line of 132 columns, the 20 of the amount start at column 113.
  line.put(form_.right_aligned(LISTING_AMOUNT.width()),
           total_has_overflowed() ? std::string(LISTING_AMOUNT.width(), '*')
                                  : LISTING_AMOUNT.edit(group_amount_total_));
  print(line);
  // Clearing both also ends an overflow, so the next group starts with a total that can be
  // printed.
  group_count_ = 0;
  group_amount_total_ = 0;
}

void ListingPages::listing_page_heading() {
  ++page_number_;
  heading_.front().put(form_.right_aligned(PAGE_NUMBER.width()),
                       PAGE_NUMBER.edit(page_number_.value()));
  // The heading goes straight to the writer, since print would add its lines to the old page's
  // count. The count is then set to the heading's full height, blank lines included.
  for (const PrintLine& line : heading_) writer_.write_spool_line(line);
  line_count_ = HEADING_HEIGHT;
  needs_new_page_ = false;
}

void ListingPages::print_on_page(const PrintLine& line) {
  // The flag starts out set, so the first detail line brings the first heading, and a run without
  // details prints none. Waiting for a line also keeps a heading from standing alone after the
  // last record.
  if (needs_new_page_) listing_page_heading();
  print(line);
}

void ListingPages::print(const PrintLine& line) {
  writer_.write_spool_line(line);
  ++line_count_;
  if (line_count_.overflows_page(common_area_)) needs_new_page_ = true;
}

bool ListingPages::total_has_overflowed() const {
  // A total of exactly the limit is still added to and printed as a number.
  return magnitude(group_amount_total_) > LARGEST_TOTAL;
}

}  // namespace treasury
