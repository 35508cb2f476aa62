// The steps of the example's day, in their order.
#pragma once

#include "host.h"

namespace treasury::example {

/// The cooperative's one current account.
inline constexpr std::string_view BANK_CODE = "002";
inline constexpr std::string_view ACCOUNT_NUMBER = "191-0042817-0-55";

/// An empty record of that account.
template <class Record>
Record of_the_account(Host& host) {
  Record record;
  record.company_code = host.common_area().company_code;
  record.bank_code = BANK_CODE;
  record.account_number = ACCOUNT_NUMBER;
  return record;
}

void open_bank_account(Host& host);
void print_checks(Host& host);
void list_checks_and_vouchers(Host& host);
void query_movements(Host& host);
void export_cards(Host& host);
void print_daily_cash_report(Host& host);
void post_the_day(Host& host);

}  // namespace treasury::example
