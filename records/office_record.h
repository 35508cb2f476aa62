// An office of the system module, keyed by company and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct OfficeRecord {
  Text<4> company_code;
  Text<3> office_code;
  Text<25> office_name;
  Unused<40> unused_33;
  Text<3> posting_office_code;  ///< The office that its summary entries are posted to.
  Unused<429> unused_76;
};
static_assert(sizeof(OfficeRecord) == 504);

struct OfficeFile : FileAccessCall<OfficeRecord, KeyBuffer<1, 29>> {
  static constexpr const char* MODULE = "GUMBA05";
};

}  // namespace treasury
