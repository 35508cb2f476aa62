// The pages of one run of a listing: headings, detail lines and the count lines of its groups.
#pragma once

#include <array>
#include <string_view>

#include "COPYS/listing/listing_form.h"
#include "COPYS/report_writer/report_writer.h"

namespace treasury {

using PageNumber = Digits<6>;

class ListingPages {
 public:
  /// `page_number` is the program's, and runs on from its last listing.
  ListingPages(CommonArea& common_area, const ListingForm& form, const DateRange& range,
               ReportWriter& writer, PageNumber& page_number);

  /// Prints a record's line, and counts the record and its amount in the current group.
  void print_detail(const PrintLine& line, Cents amount = 0);

  /// The same for a line that ends in a reason for voiding, from `column`. What does not fit is
  /// printed below it, in pieces of the same width, but for those that are blank.
  void print_detail_with_reason(PrintLine line, std::size_t column, std::string_view reason);

  /// Ends the current group, with a count line unless it is empty. That line never starts a page.
  void print_group_count();

 private:
  void listing_page_heading();
  void print_on_page(const PrintLine& line);
  void print(const PrintLine& line);
  bool total_has_overflowed() const;

  CommonArea& common_area_;
  const ListingForm& form_;
  ReportWriter& writer_;
  PageNumber& page_number_;
  std::array<PrintLine, 8> heading_;
  LineCount line_count_;
  bool needs_new_page_ = true;
  Digits<6> group_count_;
  Cents group_amount_total_ = 0;
};

}  // namespace treasury
