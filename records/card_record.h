// One card, keyed by company and card number.
#pragma once

#include "records/change_stamp.h"
#include "records/file_access_call.h"

namespace treasury {

inline constexpr std::string_view CARD_STATUS_TO_EXPORT = "3";
inline constexpr std::string_view CARD_STATUS_EXPORTED = "6";

struct CardRecord {
  Text<4> company_code;
  Text<16> card_number;
  Text<20> client_reference_1;
  Text<20> client_reference_2;
  Text<4> field_61_64;
  Text<4> card_group;  ///< "0" and the group's three-character code.
  Text<8> field_69_76;
  Unused<16> unused_77;
  Text<1> card_status;
  Unused<131> unused_94;
  Text<10> field_225_234;
  Unused<16> unused_235;
  ChangeStampA change_stamp;
};
static_assert(sizeof(CardRecord) == 271);

/// Keeps the cards of one group and status together.
struct CardGroupKey {
  static constexpr int KEY_NUMBER = 9;
  Text<4> company_code;
  Text<4> card_group;
  Text<1> card_status;
  Text<8> field_69_76;
  Text<10> field_225_234;
  Text<16> card_number;
  Text<4> field_61_64;
};
static_assert(sizeof(CardGroupKey) == 47);

struct CardFile
    : FileAccessCall<CardRecord, KeyBuffer<1, 30>, KeyBuffer<2, 24>, KeyBuffer<3, 24>,
                     KeyBuffer<4, 25>, KeyBuffer<5, 25>, KeyBuffer<6, 35>, KeyBuffer<7, 39>,
                     KeyBuffer<8, 39>, CardGroupKey, KeyBuffer<10, 40>, KeyBuffer<11, 40>> {
  static constexpr const char* MODULE = "VORPA26";
  /// On the data drive, in installation "HOLV", in the place of the catalogue's path.
  static constexpr std::string_view FIXED_PATH = R"(\CtasCtes\VORPA26.Dat)";
};

}  // namespace treasury
