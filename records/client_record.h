// A client of the clients module, keyed by company and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

/// What keys 4 and 5 look up. The module takes it from the record, not from a key buffer.
struct ClientIdentifier {
  Text<4> company_code;
  Text<20> reference;
};

inline constexpr int CLIENT_FIRST_IDENTIFIER_KEY = 4;
inline constexpr int CLIENT_SECOND_IDENTIFIER_KEY = 5;

struct ClientRecord {
  Text<4> company_code;
  Text<8> client_code;
  Unused<4> unused_13;
  Text<35> client_name;
  Text<40> first_surname;
  Text<40> second_surname;
  Unused<40> unused_132;
  Text<40> given_names;
  Text<40> street;
  Unused<32> unused_252;
  Text<5> street_number;
  Text<5> block;
  Text<5> lot;
  Text<5> interior_number;
  Unused<4> unused_304;
  Text<16> location_code;  ///< As in a `PlaceKey`.
  Unused<8> unused_324;
  Text<8> export_text;  ///< Copied into the new-card export.
  Unused<4> unused_340;
  Text<3> office_code;
  Unused<46> unused_347;
  ClientIdentifier first_identifier;   ///< Key 4.
  ClientIdentifier second_identifier;  ///< Key 5.
  Unused<20> unused_441;
  Text<5> document_key;
  Unused<429> unused_466;
};
static_assert(sizeof(ClientRecord) == 894);

struct ClientFile
    : FileAccessCall<ClientRecord, KeyBuffer<1, 15>, KeyBuffer<2, 30>, KeyBuffer<3, 92>,
                     KeyBuffer<4, 52>, KeyBuffer<5, 52>, KeyBuffer<6, 132>, KeyBuffer<7, 22>,
                     KeyBuffer<8, 22>, KeyBuffer<9, 22>, KeyBuffer<10, 22>, KeyBuffer<11, 11>,
                     KeyBuffer<12, 49>> {
  static constexpr const char* MODULE = "ZAFEA01";
};

}  // namespace treasury
