// Dates and times as reports and documents print them.
#pragma once

#include "records/date.h"

namespace treasury {

/// A day or an hour, with its tens blank when they are zero.
constexpr Text<2> without_leading_zero(const Digits<2>& number) {
  Text<2> text = number;
  if (text.part(1, 1) == "0") text.put(1, " ");
  return text;
}

/// " 5/03/2024".
constexpr Text<10> day_month_year(const Date& date) {
  return Text<10>::joined({without_leading_zero(date.day()), "/", date.month(), "/", date.year()});
}

/// "05/03/2024".
constexpr Text<10> full_day_month_year(const Date& date) {
  return Text<10>::joined({date.day(), "/", date.month(), "/", date.year()});
}

/// " 9:05".
constexpr Text<5> hours_and_minutes(const Time& time) {
  return Text<5>::joined({without_leading_zero(time.hours()), ":", time.minutes()});
}

}  // namespace treasury
