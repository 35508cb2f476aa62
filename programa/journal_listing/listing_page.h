// The printed form of the journal listing.
#pragma once

#include <string_view>

#include "COPYS/journal/sums.h"
#include "COPYS/report_writer/report_writer.h"
#include "platform/clock.h"
#include "records/journal_record.h"

namespace treasury::journal_listing {

inline constexpr int LINE_WIDTH = 153;

using EntryLine = Text<147>;

EntryLine entry_line(const JournalRecord& entry, const Text<35>& account_text, bool account_exists);

/// How a total line stands among the lines around it.
struct Spacing {
  bool blank_before;
  bool blank_after;
};

class ListingPage {
 public:
  /// What the heading says of the group in hand.
  struct Heading {
    Text<20> currency_name;
    Date entry_date;
    Text<25> office_name;
    Digits<3> sector_code;
    Digits<3> destination_code;
    Text<30> sector_destination_name;
  };

  ListingPage(const CommonArea& common_area, ReportWriter& writer, Digits<4>& page_number)
      : common_area_(common_area), writer_(writer), page_number_(page_number) {}

  /// The page begins with the next entry line, if one comes.
  void start_new_page() { heading_needed_ = true; }

  /// One that fills the page leaves the heading to the next entry.
  void print_entry(const EntryLine& line);

  /// One of these that fills the page is followed by a heading at once.
  void print_total(std::string_view label, const Sums& sums, Spacing spacing);
  void print_gap(std::int64_t first_missing, std::int64_t last_missing);

  Heading heading;

 private:
  void print_spaced(PrintLine line, Spacing spacing);

  void listing_page_heading();
  void print_run_heading();
  void print_group_heading();
  void print_column_heading();

  const CommonArea& common_area_;
  ReportWriter& writer_;
  Digits<4>& page_number_;
  Time start_time_ = now().time;
  LineCount line_count_;
  bool heading_needed_ = true;
};

}  // namespace treasury::journal_listing
