// The records that this library keeps for the suite's other modules. It knows only their keys
// and the texts that it cleans, so they are named after their key shapes.
#pragma once

#include "records/fields.h"

namespace treasury {

template <std::size_t KEY_LENGTH, std::size_t RECORD_LENGTH>
struct KeyedRecord {
  Text<KEY_LENGTH> key;
  Unused<RECORD_LENGTH - KEY_LENGTH> data;
};

/// A record whose key is followed by a text that is cleaned before it is stored.
template <std::size_t KEY_LENGTH, std::size_t TEXT_LENGTH, std::size_t RECORD_LENGTH>
struct KeyedTextRecord {
  Text<KEY_LENGTH> key;
  Text<TEXT_LENGTH> text;
  Unused<RECORD_LENGTH - KEY_LENGTH - TEXT_LENGTH> data;
};

// The current-account directory.
using Key27Record = KeyedRecord<27, 80>;
using Key14Record = KeyedRecord<14, 438>;
using Key4Record = KeyedRecord<4, 46>;
using Key7Record = KeyedRecord<7, 58>;
using Key8Record = KeyedRecord<8, 149>;
using Key31Record = KeyedRecord<31, 340>;

// The parameter directory.
using ParameterKey7Record = KeyedRecord<7, 168>;
using Key61Record = KeyedRecord<61, 199>;
using Key69Record = KeyedRecord<69, 456>;
using Key48Record = KeyedRecord<48, 166>;
using Key56ParameterRecord = KeyedRecord<56, 443>;

struct ParameterDescriptionRecord {
  Text<4> parameter_prefix;
  Text<4> parameter_code;
  Text<30> parameter_description;
  Unused<20> unused_39;
};
static_assert(sizeof(ParameterDescriptionRecord) == 58);

// Files that only the catalogue locates.
using CodeDescriptionRecord = KeyedTextRecord<11, 30, 68>;
using Key19CachedRecord = KeyedTextRecord<19, 35, 134>;
using FiveTextIndexRecord = KeyedRecord<23, 337>;
using FiveTextIndexWideRecord = KeyedRecord<79, 355>;
using Key37Record = KeyedRecord<37, 67>;
using OperationsKey7Record = KeyedRecord<7, 36>;
using Key53TextRecord = KeyedTextRecord<53, 250, 319>;
using Key46Record = KeyedRecord<46, 356>;
using TwoKey56Record = KeyedRecord<56, 183>;

}  // namespace treasury
