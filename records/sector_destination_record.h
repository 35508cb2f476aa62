// A sector and destination pair of the accounting module, keyed by company and both codes.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct SectorDestinationRecord {
  Text<4> company_code;
  Digits<3> sector_code;
  Digits<3> destination_code;
  Text<30> name;
  Unused<20> unused_41;
};
static_assert(sizeof(SectorDestinationRecord) == 60);

struct SectorDestinationFile : FileAccessCall<SectorDestinationRecord> {
  static constexpr const char* MODULE = "DRALA17";
};

}  // namespace treasury
