// One current account that the cooperative holds at a bank.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

/// Key 0, and the first 27 bytes of the record.
struct BankAccountKey {
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
};
static_assert(sizeof(BankAccountKey) == 27);

struct AccountSearchText {
  Text<4> group_code;
  Text<2> group_subcode;
  Text<24> group_text;
};

struct BankAccountRecord {
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
  Text<3> currency_code;
  Unused<40> unused_31;
  AccountSearchText account_search_text;
  Unused<4> unused_101;
  Text<4> office_code;
  Unused<1> unused_109;
  Text<42> layout_model_name;  ///< The account's check layout model; blank when it has none.
  Unused<3> unused_152;
  Text<10> text_155;
  Text<10> text_165;
  Unused<6> unused_175;
  Text<42> text_181;
  Unused<35> unused_223;
};
static_assert(sizeof(BankAccountRecord) == 257);

struct BankAccountFile : FileAccessCall<BankAccountRecord> {
  static constexpr const char* MODULE = "VORPA02";
};

}  // namespace treasury
