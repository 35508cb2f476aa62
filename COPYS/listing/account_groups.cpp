// The group break of the check listings, and the look-ups that follow it.
#include "COPYS/listing/account_groups.h"

namespace treasury {
namespace {

// Follows the current bank account from record to record and, when it changes, has the pages close
// the old group before the new names are looked up. The look-ups fill the bank name, account and
// currency that the detail lines and the office filter then use, so a listing has to enter an
// account before it asks for them.
constexpr std::string_view ALL_OFFICES = "0000";

}  // namespace

void AccountGroups::enter_with_currency(const BankAccountKey& account) {
  if (!group_break(account, Grouping::BY_COMPANY_TOO)) return;
  account_lookup(account);
  // Comes after the account's look-up, whose company and currency codes it reads.
  currency_lookup();
}

void AccountGroups::enter(const BankAccountKey& account) {
  // The group break has to be tested first, for it also ends the old group. The group keeps the
  // company it began with, so a change of company alone is seen by comparing with the account last
  // looked up.
  if (group_break(account, Grouping::BY_BANK_AND_ACCOUNT) ||
      account.company_code != account_.company_code) {
    account_lookup(account);
  }
}

bool AccountGroups::passes_office_filter() const {
  const Text<4>& office_filter = common_area_.office_filter;
  return office_filter == ALL_OFFICES || account_.office_code == ALL_OFFICES ||
         account_.office_code == office_filter;
}

PrintLine AccountGroups::start_line(const Text<10>& check_number) const {
  PrintLine line;
  line.put(1, bank_name_);
  line.put(32, account_.account_number);
  line.put(53, check_number);
  return line;
}

void AccountGroups::close_modules() {
  currencies_.close();
  banks_.close();
  accounts_.close();
}

bool AccountGroups::group_break(const BankAccountKey& account, Grouping grouping) {
  if (group_ && group_->bank_code == account.bank_code &&
      group_->account_number == account.account_number &&
      (grouping == Grouping::BY_BANK_AND_ACCOUNT || group_->company_code == account.company_code)) {
    return false;
  }
  // Before the first group this prints nothing, since the count and the total are still zero.
  pages_.print_group_count();
  group_ = account;
  bank_lookup(account.bank_code);
  return true;
}

void AccountGroups::bank_lookup(const Text<3>& bank_code) {
  auto bank = blank<BankRecord>();
  bank.bank_code = bank_code;
  bank.bank_name = bank_code;
  banks_.get_equal(bank);
  bank_name_ = bank.bank_name;
}

void AccountGroups::account_lookup(const BankAccountKey& account) {
  account_ = bank_account_preset(account);
  // An account that is not found keeps this currency and so needs no currency look-up.
  account_.currency_code = NATIONAL_CURRENCY;
  accounts_.get_equal(account_);
}

void AccountGroups::currency_lookup() {
  if (account_.currency_code == NATIONAL_CURRENCY) {
    printed_currency_ = common_area_.national_currency_code;
    return;
  }
  auto currency = currency_preset(account_.company_code, account_.currency_code, "");
  currency.currency_symbol = account_.currency_code;
  currencies_.get_equal(currency);
  printed_currency_ = currency.currency_symbol;
}

}  // namespace treasury
