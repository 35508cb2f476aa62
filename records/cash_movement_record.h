// One movement of a cash desk. The operations module writes the file; this library reports on it.
#pragma once

#include "records/date.h"
#include "records/file_access_call.h"

namespace treasury {

/// The values of `module_code`.
namespace cash_module {
inline constexpr std::string_view CASH_DESK = "001";
inline constexpr std::string_view CONTRIBUTIONS = "002";
inline constexpr std::string_view SAVINGS = "003";
inline constexpr std::string_view LOANS = "004";
inline constexpr std::string_view SUNDRY = "005";
inline constexpr std::string_view TRANSFERS = "006";
inline constexpr std::string_view PRODUCE = "007";
inline constexpr std::string_view FOREIGN_EXCHANGE = "008";
}  // namespace cash_module

/// The values of `payment_form` that the summaries have a row for.
namespace paid_by {
inline constexpr std::string_view CHECK = "1";
inline constexpr std::string_view MANAGER_CHECK = "2";
inline constexpr std::string_view CASH = "3";
inline constexpr std::string_view VOUCHER = "4";
inline constexpr std::string_view ELECTRONIC_TRANSFER = "5";
}  // namespace paid_by

inline constexpr std::string_view CASH_INCOME = "1";
inline constexpr std::string_view CASH_EXPENSE = "2";

/// Key 0 runs from `company_code` to `operation_reference`.
struct CashMovementRecord {
  Text<4> company_code;
  Text<3> office_code;
  Date movement_date;
  Text<8> cashier_code;
  Text<3> currency_code;
  Text<3> module_code;  ///< The module that the movement comes from.
  Text<2> cash_operation_code;
  Text<1> income_expense;      ///< CASH_INCOME or CASH_EXPENSE.
  Text<3> counterpart_module;  ///< The counterpart module, or the product.
  Text<7> loan_key_text;
  Text<4> concept_code;
  Text<4> concept_code_2;
  Text<1> payment_form;
  Text<4> loan_key_code;
  Text<6> loan_key_number;
  Text<3> saver_key_code;
  Text<8> client_code;
  Text<1> saver_key_suffix;
  Text<6> operation_reference;
  Text<8> auxiliary_text_1;
  Text<8> auxiliary_text_2;
  Text<25> movement_description;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> check_number;
  std::array<PackedAmount, 14> amount;
  Unused<9> unassigned_area;
  Packed<9> reference_number;
};
static_assert(sizeof(CashMovementRecord) == 279);

/// A key that begins with the company and the date; the operations module defines the rest.
template <int NUMBER, std::size_t LENGTH>
struct CashMovementDateKey {
  static constexpr int KEY_NUMBER = NUMBER;
  Text<4> company_code;
  Date movement_date;
  Text<LENGTH - 12> rest;
};

using CashMovementCashierKey = CashMovementDateKey<1, 53>;
using CashMovementOfficeKey = CashMovementDateKey<3, 54>;

struct CashMovementFile
    : FileAccessCall<CashMovementRecord, CashMovementCashierKey, KeyBuffer<2, 79>, SpareBuffer<55>,
                     CashMovementOfficeKey, KeyBuffer<4, 55>, KeyBuffer<5, 64>, SpareBuffer<26>,
                     SpareBuffer<15>> {
  static constexpr const char* MODULE = "VORPA15";
};

}  // namespace treasury
