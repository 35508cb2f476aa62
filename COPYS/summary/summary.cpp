// The summary's breaks, sums and look-ups.
#include "COPYS/summary/summary.h"

#include <utility>

#include "COPYS/journal/amounts.h"
#include "COPYS/journal/entry_dates.h"
#include "COPYS/look_up/look_up.h"
#include "platform/account_text.h"

namespace treasury {
namespace {

// Turns sorted journal entries into account lines and nested totals, holding one sum for each
// level. Each entry is compared with the group in hand; where they differ, the groups up to the
// broken level are closed from the account outwards, the entry's group takes over and its headings
// are filled. Only then is the entry's amount added, so an account's line is printed when a later
// group begins or at the finish. Where there is a posting, each account line is posted after it is
// printed, and everything stops once the posting has failed.
constexpr std::string_view MISSING_ACCOUNT = "****   C U E N T A    N  O    E X I S T";

/// By level.
constexpr std::array<std::string_view, 4> TOTAL_LABELS{"", "TOTAL  FECHA", "TOTAL  OFICINA",
                                                       "TOTAL  EMPRESA"};

/// What the first entry is held against. A first group in national currency keeps the common
/// area's name for it only where it has this company and no operator.
constexpr AccountGroup BEFORE_FIRST_ENTRY = [] {
  AccountGroup group;
  group.company_code = "0001";
  group.currency_code = NATIONAL_CURRENCY;
  return group;
}();

// With the operator left at zero, entries of two operators for one account share a line; otherwise
// a change of operator breaks at the company level.
AccountGroup group_of(const JournalRecord& entry, bool by_operator) {
  return {.company_code = entry.company_code,
          .currency_code = entry.currency_code,
          .operator_number = by_operator ? entry.entry_user_number.value() : 0,
          .second_office_code = entry.second_office_code,
          .entry_date = entry.entry_date,
          .ledger_account_number = entry.ledger_account_number,
          .office_code = entry.office_code,
          .cost_centre_code = entry.cost_centre_code};
}

/// A voided entry adds to neither side, as in the journal's listing. Whatever else is not a credit
/// is a debit.
Sums sums_of(const JournalRecord& entry) {
  // Tested before the amount, which is therefore not examined for a voided entry. Its date still
  // is, in `add`.
  if (entry.debit_credit == ENTRY_VOIDED) return {};
  return sums_of_amount(entry.amount, entry.debit_credit == ENTRY_CREDIT);
}

}  // namespace

Summary::Summary(CommonArea& common_area, ReportWriter& writer, RunOutcome& outcome,
                 const SummaryStyle& style, bool by_operator, AccountPosting* posting)
    : common_area_(common_area),
      outcome_(outcome),
      style_(style),
      by_operator_(by_operator),
      posting_(posting),
      page_(common_area, writer, style),
      group_(BEFORE_FIRST_ENTRY) {}

void Summary::add(const JournalRecord& entry) {
  const Sums amounts = sums_of(entry);
  if (amounts.holds_invalid_amount) fail_on_invalid_amount(outcome_, entry);
  if (!entry.entry_date.is_date()) fail_on_invalid_date(outcome_, entry);
  if (stopped()) return;

  const AccountGroup next = group_of(entry, by_operator_);
  std::optional<Level> level = break_before(next);
  // Must come before the first entry is made a company break below, or the style's name would
  // replace the common area's for whatever entry came first.
  if (level == COMPANY && !style_.national_currency_after_break.empty()) {
    national_currency_name_ = style_.national_currency_after_break;
  }
  // The first entry opens every heading. The groups closed on the way have zero sums and print
  // nothing.
  if (!std::exchange(has_entries_, true)) level = COMPANY;

  if (level) {
    // `group_` must still be the old group here, since its last account line is printed and posted
    // from it. The headings are then opened from the new one.
    close_groups(*level);
    if (stopped()) return;
    group_ = next;
    open_groups(*level);
  }
  sums_[ACCOUNT] += amounts;
}

void Summary::close_name_modules() {
  accounts_.close();
  currencies_.close();
  operators_.close();
}

std::optional<Summary::Level> Summary::break_before(const AccountGroup& next) const {
  const auto differs = [&](auto... field) { return ((next.*field != group_.*field) || ...); };
  using Group = AccountGroup;
  // Tested from the outermost level inwards, so that the widest change wins: an entry with a new
  // date and a new second office gives OFFICE, which closes the date as well.
  if (differs(&Group::company_code, &Group::currency_code, &Group::operator_number)) return COMPANY;
  if (differs(&Group::second_office_code)) return OFFICE;
  if (differs(&Group::entry_date)) return DATE;
  if (differs(&Group::ledger_account_number, &Group::office_code, &Group::cost_centre_code)) {
    return ACCOUNT;
  }
  return std::nullopt;
}

void Summary::close_groups(Level outermost) {
  for (int level = ACCOUNT; level <= outermost && !stopped(); ++level) {
    // Each sum is taken out, zeroed and carried one level up. Two accounts of one date with debits
    // of 100 and 50 leave 150 at DATE, printed as the date's total when that level closes.
    const Sums sums = std::exchange(sums_[level], {});
    if (sums.are_zero()) continue;
    if (level == ACCOUNT) {
      summary_account_line(sums);
    } else {
      page_.print_total(TOTAL_LABELS[level], sums);
    }
    if (level < COMPANY) sums_[level + 1] += sums;
  }
}

void Summary::open_groups(Level outermost) {
  if (outermost >= COMPANY) currency_heading();
  if (outermost >= COMPANY && by_operator_) operator_heading();
  if (outermost >= OFFICE) office_heading();
  // An account break changes no heading and stays on the page. A new date drops the voucher, so
  // that a posting run asks for another before the date's first line.
  if (outermost >= DATE) {
    page_.heading.entry_date = group_.entry_date;
    page_.heading.voucher.reset();
    page_.start_new_page();
  }
}

void Summary::summary_account_line(const Sums& sums) {
  // Asked for before the line is printed, because that line may bring out the page heading, which
  // shows the voucher.
  if (posting_ != nullptr && !page_.heading.voucher) {
    page_.heading.voucher = posting_->next_voucher_number(group_);
    if (stopped()) return;
  }
  page_.print_account(account_full_text(common_area_, group_.ledger_account_number,
                                        group_.office_code, account_name_lookup()),
                      sums);
  if (posting_ != nullptr) posting_->post_account_summary(group_, posting_office_, sums);
}

Text<40> Summary::account_name_lookup() {
  auto account =
      ledger_account_preset(group_.company_code, group_.ledger_account_number, MISSING_ACCOUNT);
  accounts_.get_equal(account);
  return account.account_name;
}

template <class File>
Status Summary::look_up(FileModule<File>& file, typename File::Record& record) const {
  return style_.takes_names_whatever_the_status ? file.get_equal(record)
                                                : read_or_keep(file, record);
}

void Summary::currency_heading() {
  if (group_.currency_code == NATIONAL_CURRENCY) {
    page_.heading.currency_name = national_currency_name_;
    return;
  }
  auto currency = currency_preset(group_.company_code, group_.currency_code, group_.currency_code);
  look_up(currencies_, currency);
  page_.heading.currency_name = currency.currency_name;
}

void Summary::operator_heading() {
  auto person = operator_preset(group_.operator_number, group_.operator_number);
  look_up(operators_, person);
  page_.heading.operator_name = person.operator_name;
}

/// An office that is not on file is called by its code, and posted to under it.
void Summary::office_heading() {
  const Text<3>& code = group_.second_office_code;
  const bool has_office = code != ENTRY_WITHOUT_OFFICE;
  auto office = office_preset(group_.company_code, code, has_office ? code.view() : "");
  office.posting_office_code = code;
  // An entry without an office needs no read: it counts as a success and is posted under its own
  // code. An unexpected status leaves no posting office, though the heading still takes the
  // record's name.
  const Status status = has_office ? look_up(offices_, office) : BTR_STATUS_SUCCESS;
  page_.heading.office_name = office.office_name;
  posting_office_ = is_expected(status) ? PostingOffice{office.posting_office_code} : std::nullopt;
}

}  // namespace treasury
