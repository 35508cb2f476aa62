// One accounting entry that the loans module keeps for the check that pays a loan out.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

inline constexpr std::string_view LOAN_HEADER_ENTRY = "001";
inline constexpr std::string_view LOAN_VOUCHER_ENTRY = "002";
inline constexpr std::string_view LOAN_ENTRY_DEBIT = "1";
inline constexpr std::string_view LOAN_ENTRY_CREDIT = "2";

struct LoanAccountingEntryRecord {
  Text<4> company_code;
  Text<8> client_code;
  Text<16> loan_number;
  Unused<29> unused_29;
  Text<3> entry_code;
  Unused<5> unused_61;
  Text<64> entry_detail;  ///< A header's gloss, or a voucher line's account.
  Unused<4> unused_130;
  Text<1> debit_credit;
  Unused<35> unused_135;
  PackedAmount entry_amount;
  Unused<403> unused_178;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> document_number;
  Unused<16> unused_614;

  Text<50> gloss_text() const { return entry_detail; }
  Text<30> entry_account() const { return entry_detail.part(35); }  ///< With "~" for a blank.
};
static_assert(sizeof(LoanAccountingEntryRecord) == 629);

/// Keeps the entries of one check together.
struct LoanEntryCheckKey {
  static constexpr int KEY_NUMBER = 2;
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> document_number;
};
static_assert(sizeof(LoanEntryCheckKey) == 37);

struct LoanAccountingEntryFile
    : FileAccessCall<LoanAccountingEntryRecord, KeyBuffer<1, 19>, LoanEntryCheckKey,
                     KeyBuffer<3, 72>, KeyBuffer<4, 65>> {
  static constexpr const char* MODULE = "WIMOA267";
};

}  // namespace treasury
