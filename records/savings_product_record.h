// A product of the savings module, keyed by company and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct SavingsProductRecord {
  Text<4> company_code;
  Text<3> product_code;
  Text<30> description;
  Unused<59> unused_38;
};
static_assert(sizeof(SavingsProductRecord) == 96);

struct SavingsProductFile : FileAccessCall<SavingsProductRecord, KeyBuffer<1, 34>> {
  static constexpr const char* MODULE = "BEXUA50";
};

}  // namespace treasury
