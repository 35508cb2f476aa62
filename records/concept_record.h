// A concept of the operations module, keyed by company, class and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct ConceptRecord {
  Text<4> company_code;
  Text<1> concept_class;
  Text<4> concept_code;
  Text<25> description;
  Unused<87> unused_35;
};
static_assert(sizeof(ConceptRecord) == 121);

/// The class of the concepts that cash movements name.
inline constexpr std::string_view CASH_CONCEPT_CLASS = "0";

struct ConceptFile : FileAccessCall<ConceptRecord, KeyBuffer<1, 29>, KeyBuffer<2, 29>> {
  static constexpr const char* MODULE = "NALTA01";
};

}  // namespace treasury
