// The trailer that says who changed a record last, and when. The program that changes the record
// fills it; the file-access modules never touch it. It comes in two orders.
#pragma once

#include "records/common_area.h"

namespace treasury {

/// The flag before the time: cards and the card export's control record.
struct ChangeStampA {
  Packed<8> stamp_user_number;
  Packed<8> stamp_station_number;
  Text<1> stamp_flag;
  Packed<8> stamp_time;
  Packed<8> stamp_date;
};
static_assert(sizeof(ChangeStampA) == 21);

/// The time before the flag: bank movements and the accounting module's records.
struct ChangeStampB {
  Packed<8> stamp_user_number;
  Packed<8> stamp_station_number;
  Packed<8> stamp_time;
  Text<1> stamp_flag;
  Packed<8> stamp_date;
};
static_assert(sizeof(ChangeStampB) == 21);

/// The stamp, in either order, of a change made by the caller's user and station.
template <class ChangeStamp>
ChangeStamp change_stamp(const CommonArea& common_area, const Date& date, const Time& time) {
  ChangeStamp stamp;
  stamp.stamp_user_number = common_area.user_number.value();
  stamp.stamp_station_number = common_area.station_number.value();
  stamp.stamp_time = time.value();
  stamp.stamp_flag = "1";
  stamp.stamp_date = date.value();
  return stamp;
}

}  // namespace treasury
