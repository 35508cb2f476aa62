// An operator or cashier of the system module, keyed by number.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct OperatorRecord {
  Digits<8> operator_number;
  Text<35> operator_name;
  Unused<48> unused_44;
};
static_assert(sizeof(OperatorRecord) == 91);

struct OperatorFile : FileAccessCall<OperatorRecord, KeyBuffer<1, 35>> {
  static constexpr const char* MODULE = "GUMBA10";
};

}  // namespace treasury
