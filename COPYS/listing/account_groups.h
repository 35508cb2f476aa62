// What the three check listings share: groups by bank and current account, their look-ups, the
// office filter and the first three columns.
#pragma once

#include <optional>
#include <string_view>

#include "COPYS/listing/listing_pages.h"
#include "COPYS/look_up/look_up.h"
#include "records/bank_record.h"

namespace treasury {

/// Where a start key places the reading before the first account of every bank.
inline constexpr std::string_view LOWEST_BANK_CODE = "000";

/// The first row of a check listing's column titles, with those from column 64 on as given.
constexpr Text<300> check_column_titles(std::initializer_list<Cell> own_titles) {
  Text<300> line = line_of(own_titles);
  line.put(12, "BANCO");
  line.put(34, "CUENTA CORRIENTE");
  line.put(53, "No. CHEQUE");
  return line;
}

/// No look-up's status is examined: what is not found keeps its presets, and is otherwise blank.
class AccountGroups {
 public:
  AccountGroups(CommonArea& common_area, ListingPages& pages)
      : common_area_(common_area), pages_(pages) {}

  /// On a change of company, bank or account, ends the group before and looks up the new one's
  /// bank, its account and the account's currency: a later company's account is a group of its
  /// own even where its bank and number are those of the group before.
  void enter_with_currency(const BankAccountKey& account);

  /// Without a currency, and grouped by bank and account alone: a later company's checks of an
  /// equal account join the group. The account is looked up again when only the company changes.
  void enter(const BankAccountKey& account);

  /// Whether the current account belongs to the office asked for, or to all of them.
  bool passes_office_filter() const;

  /// A detail line as far as column 63.
  PrintLine start_line(const Text<10>& check_number) const;

  const Text<3>& printed_currency() const { return printed_currency_; }

  void close_modules();

 private:
  enum class Grouping { BY_COMPANY_TOO, BY_BANK_AND_ACCOUNT };

  bool group_break(const BankAccountKey& account, Grouping grouping);
  void bank_lookup(const Text<3>& bank_code);
  void account_lookup(const BankAccountKey& account);
  void currency_lookup();

  CommonArea& common_area_;
  ListingPages& pages_;
  FileModule<BankFile> banks_{common_area_};
  FileModule<BankAccountFile> accounts_{common_area_};
  FileModule<CurrencyFile> currencies_{common_area_};

  std::optional<BankAccountKey> group_;
  Text<30> bank_name_;
  BankAccountRecord account_;
  Text<3> printed_currency_;
};

}  // namespace treasury
