// The lines of the new-card export file: one header, then one line for each card.
#pragma once

#include <string_view>

#include "records/date.h"

namespace treasury {

/// The first character of each line tells the header from a card's line.
inline constexpr std::string_view HEADER_LINE = "1";
inline constexpr std::string_view CARD_LINE = "2";

struct CardExportHeaderRecord {
  Text<1> record_type = HEADER_LINE;
  Digits<12> header_reference_number;
  Date export_date;
  Digits<4> export_sequence;
  Digits<6> export_card_count;
  Unused<460> unused_32;
};
static_assert(sizeof(CardExportHeaderRecord) == 491);

/// Where the cards are sent: one address for the whole installation.
struct DeliveryAddress {
  Text<36> delivery_street;
  Text<24> delivery_colony;
  Text<6> delivery_postal_code;
  Text<20> delivery_city;
  Text<2> delivery_state_code;
};

/// The `fixed_` fields, named by their positions, are the same on every card.
struct CardExportRecord {
  Text<1> record_type = CARD_LINE;
  Text<2> fixed_2 = "11";
  Digits<16> fixed_4 = 1;
  Digits<2> fixed_20 = 1;
  Text<55> client_name;
  Text<8> client_export_text;
  DeliveryAddress delivery_address;
  Text<16> card_number;
  Text<2> fixed_189 = "20";
  Digits<4> fixed_191 = 1;
  Unused<297> unused_195;
};
static_assert(sizeof(CardExportRecord) == 491);

}  // namespace treasury
