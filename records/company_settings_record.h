// A company's settings in the system module, keyed by its code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct CompanySettingsRecord {
  Text<4> company_code;
  Unused<112> unused_5;
  Text<15> place_name;
  Unused<145> unused_132;
};
static_assert(sizeof(CompanySettingsRecord) == 276);

struct CompanySettingsFile : FileAccessCall<CompanySettingsRecord> {
  static constexpr const char* MODULE = "GUMBA17";
};

}  // namespace treasury
