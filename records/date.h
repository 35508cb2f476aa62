// Dates and times of day as records hold them.
#pragma once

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
