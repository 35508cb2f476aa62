// Dates and times of day as records hold them.
#pragma once

#include <array>

#include "records/fields.h"

namespace treasury {

/// YYYYMMDD. Compared as text, dates fall in calendar order.
class Date : public Digits<8> {
 public:
  using Digits::Digits;

  constexpr Digits<4> year() const { return part(1, 4); }
  constexpr Digits<2> month() const { return part(5, 2); }
  constexpr Digits<2> day() const { return part(7, 2); }
  constexpr Digits<6> year_and_month() const { return part(1, 6); }

  /// Whether the digits are a day of the calendar: a year from 1, a month from 1 to 12 and a day
  /// that the month has. Blanks, zeros, month 13 and 30 February are not.
  constexpr bool is_date() const {
    if (!is_valid()) return false;
    const auto y = year().value(), m = month().value(), d = day().value();
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    constexpr std::array<int, 12> DAYS = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= (m == 2 && !leap ? 28 : DAYS[static_cast<std::size_t>(m - 1)]);
  }
};

/// HHMMSSCC.
class Time : public Digits<8> {
 public:
  using Digits::Digits;

  constexpr Digits<2> hours() const { return part(1, 2); }
  constexpr Digits<2> minutes() const { return part(3, 2); }
  constexpr Digits<2> seconds() const { return part(5, 2); }
  constexpr Digits<2> hundredths() const { return part(7, 2); }
};

struct Timestamp {
  Date date;
  Time time;
};
static_assert(sizeof(Timestamp) == 16);

}  // namespace treasury
