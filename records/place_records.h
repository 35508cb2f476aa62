// The clients module's place names and postal texts, both keyed by a location code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct PlaceKey {
  Text<4> company_code;
  Text<16> location_code;  ///< Four levels of four digits, the widest first; "0000" is absent.
  Digits<4> zeros;
};

struct PlaceNameRecord {
  PlaceKey key;
  Text<30> place_name;
  Unused<76> unused_55;
};
static_assert(sizeof(PlaceNameRecord) == 130);

/// The library reads by key 0 alone; the other buffers have room for any key of the record.
struct PlaceNameFile : FileAccessCall<PlaceNameRecord, KeyBuffer<1, 130>, KeyBuffer<2, 130>,
                                      KeyBuffer<3, 130>, KeyBuffer<4, 130>> {
  static constexpr const char* MODULE = "ZAFEA18";
};

struct PostalTextRecord {
  PlaceKey key;
  Unused<1> unused_25;
  Text<30> postal_text;
  Unused<21> unused_56;
};
static_assert(sizeof(PostalTextRecord) == 76);

struct PostalTextFile : FileAccessCall<PostalTextRecord> {
  static constexpr const char* MODULE = "ZAFEA90";
};

}  // namespace treasury
