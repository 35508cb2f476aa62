// The holder of a savings account. The savings module keeps two files of this layout.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

struct SavingsAccountKey {
  Text<4> company_code;
  Text<3> office_code;
  Text<3> product_code;
  Text<3> currency_code;
  Text<7> client_number;
  Text<1> account_digit;
};

struct SaverRecord {
  SavingsAccountKey account;
  Text<40> saver_name;
  Unused<373> unused_62;
};
static_assert(sizeof(SaverRecord) == 434);

struct SaverFile : FileAccessCall<SaverRecord, KeyBuffer<1, 29>, KeyBuffer<2, 12>, KeyBuffer<3, 44>,
                                  KeyBuffer<4, 24>, KeyBuffer<5, 22>, KeyBuffer<6, 21>> {
  static constexpr const char* MODULE = "BEXUA02";
};

struct AlternateSaverFile : SaverFile {
  static constexpr const char* MODULE = "BEXUA110";
};

}  // namespace treasury
