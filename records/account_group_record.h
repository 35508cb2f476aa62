// A group of ledger accounts in the accounting module, keyed by company and code.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

inline constexpr std::string_view ACCOUNT_CLASS_DEFAULT = "1";

/// Entries on such accounts stay off a check's voucher.
inline constexpr std::string_view ACCOUNT_CLASS_UNPRINTED = "4";

struct AccountGroupRecord {
  Text<4> company_code;
  Text<3> group_code;
  Unused<70> unused_8;
  Text<1> account_class;
  Unused<21> unused_79;
};
static_assert(sizeof(AccountGroupRecord) == 99);

struct AccountGroupFile : FileAccessCall<AccountGroupRecord, KeyBuffer<1, 49>> {
  static constexpr const char* MODULE = "DRALA19";
};

}  // namespace treasury
