// One accounting entry, as the accounting journal and the treasury's journal work file hold it.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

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
  Text<1> debit_credit;  ///< "1" debit, "2" credit, "3" voided.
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

/// The argument list of every module that keeps journal entries.
using JournalFileCall =
    FileAccessCall<JournalRecord, KeyBuffer<1, 66>, KeyBuffer<2, 69>, KeyBuffer<3, 66>,
                   KeyBuffer<4, 66>, KeyBuffer<5, 57>, KeyBuffer<6, 65>, KeyBuffer<7, 74>>;

struct JournalWorkFile : JournalFileCall {
  static constexpr const char* MODULE = "VORPA11";
};

}  // namespace treasury
