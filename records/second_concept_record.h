// A subdivision of the sundry movements' concepts, keyed by company and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct SecondConceptRecord {
  Text<4> company_code;
  Text<4> concept_code_2;
  Text<25> description;
  Unused<94> unused_34;
};
static_assert(sizeof(SecondConceptRecord) == 127);

struct SecondConceptFile : FileAccessCall<SecondConceptRecord, KeyBuffer<1, 29>> {
  static constexpr const char* MODULE = "NALTA10";
};

}  // namespace treasury
