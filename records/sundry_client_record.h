// A payer or payee of sundry movements, kept by the operations module.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

/// The key is all that stands before the name.
struct SundryClientRecord {
  Text<4> company_code;
  Unused<2> unused_5;
  Text<8> client_code;
  Unused<10> unused_15;
  Text<30> client_name;
  Unused<92> unused_55;
};
static_assert(sizeof(SundryClientRecord) == 146);

struct SundryClientFile : FileAccessCall<SundryClientRecord, KeyBuffer<1, 34>> {
  static constexpr const char* MODULE = "NALTA08";
};

}  // namespace treasury
