// One bank, keyed by its code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct BankRecord {
  Digits<3> bank_code;
  Text<30> bank_name;
  Text<15> bank_second_text;
  Unused<14> unused_49;
  Text<20> bank_alternate_key;
  Unused<20> unused_83;
};
static_assert(sizeof(BankRecord) == 102);

struct BankNameKey {
  static constexpr int KEY_NUMBER = 1;
  Text<30> bank_name;
  Digits<3> bank_code;
};
static_assert(sizeof(BankNameKey) == 33);

struct BankFile : FileAccessCall<BankRecord, BankNameKey, KeyBuffer<2, 20>> {
  static constexpr const char* MODULE = "VORPA01";
};

}  // namespace treasury
