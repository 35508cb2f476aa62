// What sets one listing's pages apart from another's.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "COPYS/editing/cells.h"
#include "COPYS/editing/picture.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/report_writer/spool_job.h"

namespace treasury {

inline constexpr Picture LISTING_AMOUNT{"Z,ZZZ,ZZZ,ZZZ,ZZZ.ZZ"};

/// The page number, the date, the time and a group's total end at the line's width.
struct ListingForm {
  RunNames names;
  SpoolAttributes spool;
  std::size_t practice_column;  ///< Of "PRACTICAS".
  std::size_t label_column;     ///< Of "PAGINA.-", "FECHA.-" and "HORA.-".
  Cell title;
  std::size_t range_column;  ///< Of the two dates that follow the title.
  std::size_t rule_length;
  std::array<Text<300>, 2> column_titles;
  Cell count_label;  ///< The count follows it directly.

  /// The column from which `length` characters end with the line.
  constexpr std::size_t right_aligned(std::size_t length) const {
    return static_cast<std::size_t>(spool.spool_line_width.value()) - length + 1;
  }
};

/// Both ends belong to it.
struct DateRange {
  Date date_from;
  Date date_to;

  bool contains(const Date& date) const { return date >= date_from && date <= date_to; }
};

}  // namespace treasury
