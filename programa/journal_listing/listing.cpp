// Breaks the journal's entries into groups and totals them.
#include "programa/journal_listing/listing.h"

#include <utility>

#include "COPYS/editing/dates.h"
#include "COPYS/journal/amounts.h"
#include "COPYS/journal/entry_dates.h"
#include "platform/account_text.h"

namespace treasury::journal_listing {
namespace {

// Turns the sorted journal entries into grouped lines with totals. add compares an entry with the
// one before; at a break it closes the groups that ended, opens the new ones and then lists the
// entry. Each amount goes into all seven sums at once, and a sum is reset when its group closes,
// by the levels in TOTALS. finish has to follow the last entry, because nothing else closes the
// groups still open.
struct TotalRule {
  Level closed_by;  ///< And by every level further out.
  std::string_view label;
  Spacing spacing = {.blank_before = true, .blank_after = false};
};

/// By `Total`. The voucher type's name and the date go into the blanks of their labels.
constexpr std::array<TotalRule, TOTAL_COUNT> TOTALS{{
    {Level::VOUCHER, "*  TOTAL  COMPROBANTE  *", {.blank_before = false, .blank_after = true}},
    {Level::VOUCHER_TYPE, "*  TOTAL                     *"},
    {Level::DATE, "*  TOTAL  SEC.DES.     *", {.blank_before = true, .blank_after = true}},
    {Level::DATE, "*  TOTAL                   *"},
    {Level::SECTOR, "*  TOTAL  ORIGEN       *"},
    {Level::OFFICE, "*  TOTAL  OFICINA  *"},
    {Level::CURRENCY, "*  TOTAL  GENERAL      *"},
}};

/// What is neither a debit nor a credit adds nothing.
Sums sums_of(const JournalRecord& entry) {
  const bool is_credit = entry.debit_credit == ENTRY_CREDIT;
  // This returns before the amount is looked at, so an invalid amount does not flag the run when
  // the entry is on neither side.
  if (!is_credit && entry.debit_credit != ENTRY_DEBIT) return {};
  return sums_of_amount(entry.amount, is_credit);
}

}  // namespace

void Listing::add(const JournalRecord& entry) {
  if (const std::optional<Level> level = break_before(entry)) {
    // Closing comes first because the totals still need the previous entry, the old voucher type's
    // name and the old heading. At the very first entry all sums are empty and nothing is printed.
    close_groups(*level);
    // Numbers are compared only within one voucher type; a break further out starts a new
    // sequence.
    if (level == Level::VOUCHER) voucher_gap_check(entry);
    open_groups(*level, entry);
  }
  list_entry(entry);
  last_entry_ = entry;
  has_entries_ = true;
}

// The fields are tested from the outermost group inwards, so the first difference gives the widest
// break: a new date with a new voucher number is a DATE break. Without an earlier entry there is
// nothing to compare, and all groups open.
std::optional<Level> Listing::break_before(const JournalRecord& entry) const {
  const auto differs = [&](auto field) { return entry.*field != last_entry_.*field; };
  using Entry = JournalRecord;
  if (!has_entries_ || differs(&Entry::currency_code)) return Level::CURRENCY;
  if (differs(options_.grouping_office)) return Level::OFFICE;
  if (differs(&Entry::sector_code) || differs(&Entry::destination_code)) return Level::SECTOR;
  if (differs(&Entry::entry_date)) return Level::DATE;
  if (differs(&Entry::voucher_type)) return Level::VOUCHER_TYPE;
  if (differs(&Entry::journal_voucher_number)) return Level::VOUCHER;
  return std::nullopt;
}

void Listing::open_groups(Level outermost, const JournalRecord& entry) {
  ListingPage::Heading& heading = page_.heading;
  // The comparisons rest on the order of Level. A SECTOR break renews the voucher type's name and
  // the date part of the heading but keeps the office and the currency.
  if (outermost >= Level::OFFICE) {
    heading.office_name = names_.office_name(entry, entry.*options_.named_office);
  }
  if (outermost >= Level::VOUCHER_TYPE) voucher_type_name_ = names_.voucher_type_name(entry);
  if (outermost >= Level::CURRENCY) heading.currency_name = names_.currency_name(entry);
  if (outermost >= Level::DATE) {
    heading.entry_date = entry.entry_date;
    heading.sector_code = entry.sector_code;
    heading.destination_code = entry.destination_code;
    heading.sector_destination_name = names_.sector_destination_name(entry);
    // The page starts only after the heading's fields are filled.
    page_.start_new_page();
  }
}

void Listing::list_entry(const JournalRecord& entry) {
  const Sums amounts = sums_of(entry);
  if (amounts.holds_invalid_amount) fail_on_invalid_amount(outcome_, entry);
  if (!entry.entry_date.is_date()) fail_on_invalid_date(outcome_, entry);
  for (Sums& sums : sums_) sums += amounts;

  const Text<35> account_text = account_number_text(common_area_, entry.ledger_account_number);
  // Each entry overwrites this, so when the voucher closes it speaks of the voucher's last line.
  last_account_exists_ = names_.account_exists(entry);
  const EntryLine line = entry_line(entry, account_text, last_account_exists_);
  if (options_.checks_consistency) {
    held_lines_.push_back(line);
  } else {
    page_.print_entry(line);
  }
}

void Listing::voucher_gap_check(const JournalRecord& entry) {
  const Digits<6> expected = last_entry_.journal_voucher_number.value() + 1;
  // After voucher 14, an entry with number 18 reports the gap from 15 to 17.
  if (options_.checks_consistency || entry.journal_voucher_number == expected) return;
  page_.print_gap(expected.value(), entry.journal_voucher_number.value() - 1);
}

void Listing::close_groups(Level outermost) {
  close_voucher(std::exchange(sums_[VOUCHER_TOTAL], {}));
  for (int total = VOUCHER_TYPE_TOTAL; total < TOTAL_COUNT; ++total) {
    // The totals stand in order of level, so the first one further out ends the loop. A DATE break
    // prints the voucher type, sector and date totals and stops before the origin's.
    if (TOTALS[total].closed_by > outermost) break;
    print_outer_total(static_cast<Total>(total), std::exchange(sums_[total], {}));
  }
}

void Listing::close_voucher(const Sums& sums) {
  const bool is_consistent = sums.balance() && last_account_exists_;
  // In a consistency check, a voucher that balances and whose last account exists is dropped,
  // lines and total. Outside a check no lines are held, since they were printed as they came, and
  // only the total is added.
  if (!sums.are_zero() && !(options_.checks_consistency && is_consistent)) {
    for (const EntryLine& line : held_lines_) page_.print_entry(line);
    page_.print_total(TOTALS[VOUCHER_TOTAL].label, sums, TOTALS[VOUCHER_TOTAL].spacing);
  }
  held_lines_.clear();
}

void Listing::print_outer_total(Total total, const Sums& sums) {
  // A consistency check prints vouchers only. The sum has already been reset by the caller, so
  // returning early carries nothing into the next group.
  if (sums.are_zero() || options_.checks_consistency) return;
  if (total == OFFICE_TOTAL && last_entry_.*options_.grouping_office == ENTRY_WITHOUT_OFFICE)
    return;

  Text<30> label = TOTALS[total].label;
  // The 18 characters of the name fill positions 11 to 28 of the 30.
  if (total == VOUCHER_TYPE_TOTAL) label.put(11, voucher_type_name_);
  if (total == DATE_TOTAL)
    label.put(13, full_day_month_year(printable_date(last_entry_.entry_date)));
  page_.print_total(label, sums, TOTALS[total].spacing);
}

}  // namespace treasury::journal_listing
