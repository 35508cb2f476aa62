// The voucher's settings, its entries' lines and its totals.
#include "COPYS/check_printing/voucher.h"

#include <algorithm>

#include "COPYS/check_printing/loan_entries.h"
#include "COPYS/look_up/look_up.h"
#include "records/account_group_record.h"

namespace treasury {
namespace {

using NameColumn = Text<50>;

// The tildes are replaced in a copy, so the entry keeps its own bytes. The look-up and the printed
// line both take the number from here and so agree on it.
Text<30> account_number_of(const LoanAccountingEntryRecord& entry) {
  Text<30> number = entry.entry_account();
  std::ranges::replace(bytes_of(number), '~', ' ');
  return number;
}

LedgerAccountRecord find_account(CommonArea& common_area, const LoanAccountingEntryRecord& entry) {
  return look_up<LedgerAccountFile>(
      common_area,
      ledger_account_preset(entry.company_code, account_number_of(entry), "No registrada"));
}

// Only ACCOUNT_CLASS_UNPRINTED in the group's record holds an account back; one of any other class
// is printed. The group is sought under the account's own company.
bool is_printed(CommonArea& common_area, const LedgerAccountRecord& account) {
  auto group = blank<AccountGroupRecord>();
  group.company_code = account.company_code;
  group.group_code = account.group_code;
  group.account_class = ACCOUNT_CLASS_DEFAULT;
  return look_up<AccountGroupFile>(common_area, group).account_class != ACCOUNT_CLASS_UNPRINTED;
}

}  // namespace

// Distances count from the brace, so the keyword may stand anywhere in the line. With the brace at
// column 1, "CUENTA=" must start at column 17 and its three digits fill columns 24 to 26; "CT"
// must stand at 61.
VoucherSettings VoucherSettings::read(const DocumentLine& line, std::size_t brace_column) {
  const auto column_after = [&](std::string_view label, std::size_t distance) -> std::size_t {
    const std::size_t start = brace_column + distance;
    const Digits<3> column = line.part(start + label.size(), 3);
    // A label that is missing or shifted by one column, or digits that are not a number, give 0,
    // which switches the column off and raises no error.
    return line.part(start, label.size()) == label && column.is_numeric() ? column.value() : 0;
  };
  return {.account_column = column_after("CUENTA=", 16),
          .name_column = column_after("NOMBRE=", 27),
          .debit_column = column_after("CARGOS=", 38),
          .credit_column = column_after("ABONOS=", 49),
          .totals_with_block = line.part(brace_column + 60, 2) == "CT"};
}

// The settings are kept and the totals cleared before anything can return, because add_totals()
// goes by what the last block left here. A second block in the same check starts again from zero.
void VoucherBlock::add_block(const VoucherSettings& settings) {
  settings_ = settings;
  debit_total_ = credit_total_ = 0;
  // With no column to fill, the entries are not even read. The totals stay at zero, so
  // add_totals() prints nothing either, whatever the "CT" setting says.
  if (settings.account_column == 0 && settings.name_column == 0 && settings.debit_column == 0 &&
      settings.credit_column == 0) {
    return;
  }

  LoanEntries entries{run_, LOAN_VOUCHER_ENTRY};
  // Stopping at the first amount too large to print also keeps the totals from overflowing.
  while (!run_.outcome.failed() && entries.advance()) add_entry(entries.entry());

  // The rules and the totals go together: when both sums are zero, neither is printed.
  if (entries.is_complete() && settings.totals_with_block && has_totals()) {
    add_rule('-');
    add_totals_line("TOTAL");
    add_rule('=');
  }
}

// Tests the opposite of the setting that add_block() tests, so the totals of a block are not
// printed twice. This line carries no label.
void VoucherBlock::add_totals() {
  if (!settings_.totals_with_block && has_totals()) add_totals_line("");
}

// An account that is not printed returns before its amount is added, so the totals are those of
// the lines on the voucher and not of all the loan's entries.
void VoucherBlock::add_entry(const LoanAccountingEntryRecord& entry) {
  const LedgerAccountRecord account = find_account(run_.common_area, entry);
  if (!is_printed(run_.common_area, account)) return;

  DocumentLine line{run_.style.line_width()};
  line.put(settings_.account_column, account_number_of(entry));
  line.put(settings_.name_column, NameColumn{account.account_name});
  // An entry marked neither debit nor credit goes to the debit column if there is one, otherwise
  // to the credit column. A marked entry whose own column is off gets a line with account and name
  // but no figure, and is left out of the totals.
  const bool is_debit = entry.debit_credit != LOAN_ENTRY_CREDIT && settings_.debit_column != 0;
  const bool is_credit =
      !is_debit && entry.debit_credit != LOAN_ENTRY_DEBIT && settings_.credit_column != 0;
  // The amount is checked only where it would be printed. A bad one fails the run, which ends the
  // loop in add_block(), and its line is not added.
  if ((is_debit || is_credit) && !entry.entry_amount.is_valid()) {
    run_.outcome.fail(Text<200>::joined({"El importe del asiento de la cuenta ",
                                         account_number_of(entry).trimmed(),
                                         " en el comprobante del cheque no es un n\xFAmero"}));
    return;
  }
  const Cents amount = entry.entry_amount.value();
  if (is_debit) {
    line.put_figures(settings_.debit_column, CHECK_AMOUNT, amount);
    debit_total_ += amount;
  } else if (is_credit) {
    line.put_figures(settings_.credit_column, CHECK_AMOUNT, amount);
    credit_total_ += amount;
  }
  add_line(run_, lines_, LineKind::VOUCHER, line);
}

// The rule is as wide as the picture of the amounts and starts at the same columns, so it lies
// exactly over or under the figures.
void VoucherBlock::add_rule(char symbol) {
  const std::string rule(CHECK_AMOUNT.width(), symbol);
  DocumentLine line{run_.style.line_width()};
  line.put(settings_.debit_column, rule);
  line.put(settings_.credit_column, rule);
  add_line(run_, lines_, LineKind::VOUCHER, line);
}

// The label shares the column of the account names: a model without that column prints the totals
// bare.
void VoucherBlock::add_totals_line(std::string_view label) {
  DocumentLine line{run_.style.line_width()};
  line.put(settings_.name_column, NameColumn{label});
  line.put_figures(settings_.debit_column, CHECK_AMOUNT, debit_total_);
  line.put_figures(settings_.credit_column, CHECK_AMOUNT, credit_total_);
  add_line(run_, lines_, LineKind::VOUCHER, line);
}

}  // namespace treasury
