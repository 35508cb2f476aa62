// Numbers the new-card exports of one company, card group and day, and counts their cards.
#pragma once

#include "records/change_stamp.h"
#include "records/file_access_call.h"

namespace treasury {

struct CardExportControlRecord {
  Text<4> company_code;
  Text<4> card_group;
  Date export_date;
  Digits<8> exported_card_total;
  Digits<4> export_sequence;  ///< The number of the day's last export.
  Digits<12> field_29_40;
  ChangeStampA change_stamp;
};
static_assert(sizeof(CardExportControlRecord) == 61);

struct CardExportControlFile : FileAccessCall<CardExportControlRecord> {
  static constexpr const char* MODULE = "VORPA27";
  /// On the data drive, in installation "HOLV", in the place of the catalogue's path.
  static constexpr std::string_view FIXED_PATH = R"(\CtasCtes\VORPA27.Dat)";
};

}  // namespace treasury
