// One movement of a bank current account, checks among them, in the three files that hold them.
#pragma once

#include "records/change_stamp.h"
#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

inline constexpr std::string_view MOVEMENT_KIND_CHECK = "1";
inline constexpr std::string_view MOVEMENT_DEBIT = "1";
inline constexpr std::string_view MOVEMENT_CREDIT = "2";
inline constexpr std::string_view CHECK_PRINTED = "S";

/// The 249 bytes with which the records of the first and of the second file begin.
/// Key 0 runs from `company_code` to `document_extension`.
struct BankMovement {
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
  Date movement_date;
  Text<1> movement_kind;
  Text<10> document_number;
  Text<20> document_extension;  ///< Blank on checks.
  Text<1> debit_credit;
  PackedAmount amount;
  Text<50> reference_text;  ///< The payee of a check.
  Text<30> secondary_text;
  Text<4> auxiliary_code;
  Text<1> printed_flag;
  Unused<23> unused_161;  ///< Key 3 indexes from here to the end of `unused_221`.
  Text<1> voucher_type;
  Text<6> voucher_ref_number;
  Text<4> group_code;
  Text<2> group_subcode;
  Text<24> group_text;
  Unused<5> unused_221;
  Text<24> grouping_text;
};
static_assert(sizeof(BankMovement) == 249);

struct BankMovementRecord : BankMovement {
  Unused<48> unassigned_area;
  ChangeStampB change_stamp;
};
static_assert(sizeof(BankMovementRecord) == 318);

struct SecondBankMovementRecord : BankMovement {
  Unused<8> unused_250;
  Text<8> extension_text;
  Unused<69> unused_266;
};
static_assert(sizeof(SecondBankMovementRecord) == 334);

/// A shorter layout, kept for the suite's other modules under the same keys.
struct BankMovementVariantRecord {
  Text<66> key;
  Unused<9> unused_67;
  Text<30> reference_text;
  Text<30> secondary_text;
  Unused<35> unused_136;
  Text<4> group_code;
  Text<2> group_subcode;
  Text<24> group_text;
  Unused<50> unused_201;
};
static_assert(sizeof(BankMovementVariantRecord) == 250);

/// Finds a document whatever its date.
struct MovementDocumentKey {
  static constexpr int KEY_NUMBER = 1;
  Text<4> company_code;
  Text<3> bank_code;
  Text<20> account_number;
  Text<1> movement_kind;
  Text<10> document_number;
  Text<20> document_extension;
};
static_assert(sizeof(MovementDocumentKey) == 58);

/// Keeps the checks still to be printed together.
struct MovementPrintKey {
  static constexpr int KEY_NUMBER = 2;
  Text<4> company_code;
  Text<1> printed_flag;
  Date movement_date;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> document_number;
  Text<20> document_extension;
};
static_assert(sizeof(MovementPrintKey) == 66);

/// Orders the movements month by month, and within a month by account.
struct MovementMonthKey {
  static constexpr int KEY_NUMBER = 10;
  Text<4> company_code;
  Digits<6> year_and_month;
  Text<3> bank_code;
  Text<20> account_number;
  Text<1> movement_kind;
  Text<10> document_number;
  Text<20> document_extension;
  Text<2> day;
};
static_assert(sizeof(MovementMonthKey) == 66);

/// All three modules serve keys 1 to 7 alike.
template <class Record, class... MoreKeyBuffers>
using MovementFileCall = FileAccessCall<Record, MovementDocumentKey, MovementPrintKey,
                                        KeyBuffer<3, 69>, KeyBuffer<4, 65>, KeyBuffer<5, 90>,
                                        KeyBuffer<6, 96>, KeyBuffer<7, 116>, MoreKeyBuffers...>;

template <class Record>
using TwelveKeyMovementFileCall = MovementFileCall<Record, KeyBuffer<8, 116>, KeyBuffer<9, 74>,
                                                   MovementMonthKey, KeyBuffer<11, 96>>;

struct BankMovementFile : TwelveKeyMovementFileCall<BankMovementRecord> {
  static constexpr const char* MODULE = "VORPA03";
};

struct SecondBankMovementFile : TwelveKeyMovementFileCall<SecondBankMovementRecord> {
  static constexpr const char* MODULE = "VORPA08";
};

struct BankMovementVariantFile : MovementFileCall<BankMovementVariantRecord> {
  static constexpr const char* MODULE = "VORPA13";
};

}  // namespace treasury
