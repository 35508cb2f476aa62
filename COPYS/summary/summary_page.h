// The printed form of the accounting summary.
#pragma once

#include <optional>
#include <string_view>

#include "COPYS/journal/sums.h"
#include "COPYS/report_writer/report_writer.h"
#include "platform/clock.h"

namespace treasury {

/// What tells one program's summary from another's.
struct SummaryStyle {
  std::string_view spool_program_id;
  std::string_view printed_program_id;
  std::string_view caption;  ///< Under the company's name.
  std::string_view time_separator = " ";
  std::string_view title = "RESUMEN CONTABLE CAJA/DIARIO TESORERIA";
  std::size_t title_column;
  std::size_t currency_column;  ///< The group's date follows the currency.

  /// Takes the place of the common area's name from the first change of company, currency or
  /// operator on.
  std::string_view national_currency_after_break = {};
  bool takes_names_whatever_the_status = false;

  SpoolAttributes spool_attributes(const CommonArea& common_area) const;
};

struct Voucher {
  Text<1> type;
  Digits<6> number;
};

class SummaryPage {
 public:
  /// What the heading says of the group in hand.
  struct Heading {
    Text<20> currency_name;
    Date entry_date;
    Text<25> office_name;
    Text<35> operator_name;
    std::optional<Voucher> voucher;
  };

  SummaryPage(const CommonArea& common_area, ReportWriter& writer, const SummaryStyle& style)
      : common_area_(common_area), writer_(writer), style_(style) {}

  /// The page begins with the next account line, if one comes.
  void start_new_page() { heading_needed_ = true; }

  void print_account(const Text<100>& account_text, const Sums& sums);
  void print_total(std::string_view label, const Sums& sums);

  Heading heading;

 private:
  /// A line that fills the page is followed by a heading at once.
  void print_counted(const PrintLine& line);

  void summary_page_heading();
  void print_run_heading();
  void print_group_heading();
  void print_column_heading();

  const CommonArea& common_area_;
  ReportWriter& writer_;
  const SummaryStyle& style_;
  Time start_time_ = now().time;
  Digits<4> page_number_;
  LineCount line_count_;
  bool heading_needed_ = true;
};

}  // namespace treasury
