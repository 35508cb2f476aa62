// The pages of the daily cash report: their heading, and where they end.
#pragma once

#include "COPYS/report_writer/report_writer.h"
#include "programa/daily_cash/layout.h"

namespace treasury::daily_cash {

inline constexpr std::string_view REPORT_ID = "DRALT194";

class Pages {
 public:
  /// Each heading shows what `labels` holds at that moment, and the time of this construction.
  Pages(const CommonArea& common_area, ReportWriter& writer, const GroupLabels& labels,
        bool shows_cashier_label);

  /// The next line begins a page.
  void end_page() { heading_pending_ = true; }

  /// A line that overfills its page stays on it, and the next page's heading follows at once.
  void print(const CarriageControl& control, const Line& line);

  /// The same for a line that stays on one page with the line after it.
  void print_with_next(const CarriageControl& control, const Line& line);

 private:
  void print_heading();
  void write(const CarriageControl& control, const Line& line);

  const CommonArea& common_area_;
  ReportWriter& writer_;
  const GroupLabels& labels_;
  bool shows_cashier_label_;
  Time start_time_;
  Digits<4> page_counter_;
  LineCount line_counter_;
  bool heading_pending_ = true;
};

}  // namespace treasury::daily_cash
