// One accounting entry, as the accounting journal and the treasury's journal work file hold it.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

inline constexpr std::string_view ENTRY_DEBIT = "1";
inline constexpr std::string_view ENTRY_CREDIT = "2";
inline constexpr std::string_view ENTRY_VOIDED = "3";

/// The office code of an entry that belongs to no office.
inline constexpr std::string_view ENTRY_WITHOUT_OFFICE = "000";

/// Key 0 runs from `company_code` to `debit_credit`.
struct JournalRecord {
  Text<4> company_code;
  Text<3> currency_code;
  Text<3> office_code;
  Text<3> second_office_code;
  Digits<3> sector_code;
  Digits<3> destination_code;
  Date entry_date;
  Text<1> voucher_type;
  Digits<6> journal_voucher_number;
  Text<30> ledger_account_number;
  Digits<4> cost_centre_code;
  Text<1> debit_credit;
  Text<35> entry_text;
  PackedAmount amount;
  Unused<8> unused_113;
  Text<4> second_cost_centre_code;
  Unused<57> unused_125;
  Packed<8> entry_user_number;
  Unused<202> unused_187;
  Packed<8> stamp_station_number;
  Packed<8> stamp_time;
  Text<1> stamp_flag;
  Packed<8> stamp_date;
};
static_assert(sizeof(JournalRecord) == 404);

/// Key 0 without the currency.
using JournalOfficeKey = KeyBuffer<4, 66>;

/// Company, currency, second office, date and account; the rest is the accounting module's.
using JournalAccountKey = KeyBuffer<6, 65>;

/// The same, with the operator after the company.
using JournalOperatorKey = KeyBuffer<7, 74>;

/// The argument list of every module that keeps journal entries.
using JournalFileCall =
    FileAccessCall<JournalRecord, KeyBuffer<1, 66>, KeyBuffer<2, 69>, KeyBuffer<3, 66>,
                   JournalOfficeKey, KeyBuffer<5, 57>, JournalAccountKey, JournalOperatorKey>;

struct JournalWorkFile : JournalFileCall {
  static constexpr const char* MODULE = "VORPA11";
};

/// Where the final run posts to. The module chooses its file by the common area's dates.
struct AccountingJournalFile : JournalFileCall {
  static constexpr const char* MODULE = "DRALA02";
};

}  // namespace treasury
