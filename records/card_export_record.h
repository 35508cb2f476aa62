// The lines of the new-card export file: one header, then one line for each card.
#pragma once

#include "records/date.h"

namespace treasury {

struct CardExportHeaderRecord {
  Text<1> record_type = "1";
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
  Text<1> record_type = "2";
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
