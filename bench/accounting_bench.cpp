// The final run takes no longer for each entry of a large journal than for each of a small one.
#include "bench/measure.h"
#include "platform/transaction.h"
#include "records/journal_record.h"
#include "records/voucher_counter_record.h"
#include "tests/support/installation.h"

namespace treasury::bench {
namespace {

// Times the final run over two journals, each stored in a fresh installation, and compares the
// large one's time with the small one's scaled to the same number of entries. Loading stays
// outside the measured time.
constexpr int SMALL_JOURNAL = 5'000;
constexpr int LARGE_JOURNAL = 50'000;
constexpr int ENTRIES_PER_ACCOUNT = 25;

/// Vouchers of two entries, scattered over the accounts.
std::vector<JournalRecord> journal_of(int size) {
  std::vector<JournalRecord> entries(size);
  for (int number = 0; JournalRecord & entry : entries) {
    entry.company_code = "0001";
    entry.currency_code = NATIONAL_CURRENCY;
    entry.office_code = entry.second_office_code = ENTRY_WITHOUT_OFFICE;
    entry.entry_date = "20240305";
    entry.voucher_type = "C";
    // Entries 0 and 1 are the debit and the credit of voucher 0, for the same amount, so each
    // voucher balances.
    entry.journal_voucher_number = number / 2;
    // The small journal has 5,000 / 25 = 200 accounts, and its entries 0, 1 and 2 fall on accounts
    // 0, 119 and 38. As 7919 shares no factor with 200 or 2,000, each account gets exactly 25
    // entries.
    entry.ledger_account_number = Digits<8>{number * 7919 % (size / ENTRIES_PER_ACCOUNT)};
    // Holds the loop's only increment, so it must follow the lines that use `number`.
    entry.debit_credit = number++ % 2 == 0 ? ENTRY_DEBIT : ENTRY_CREDIT;
    entry.amount = 125'00;
  }
  return entries;
}

double seconds_to_post(benchmark::State& state, int size) {
  test::Installation installation;
  CommonArea& area = installation.common_area;
  installation.store<VoucherCounterFile>({{"0001", "000", 2024, "R", {}, {}, 0, {}}});
  Transaction loading{area};
  const bool begun = loading.begin();
  installation.store<JournalWorkFile>(journal_of(size));
  if (!begun || !loading.end_transaction()) state.SkipWithError("the journal was not loaded");

  Text<1> yes = "S";
  Text<1> type = "R";
  Text<1> no = "N";
  const double seconds = seconds_of([&] { VORPT29A(&area, nullptr, &yes, &yes, &type, &no); });
  if (area.error_flag != ERROR_FLAG_CLEAR) state.SkipWithError("the final run failed");
  return seconds;
}

void FinalPostingPerEntry(benchmark::State& state) {
  // The small time is multiplied by 10, so an equal cost for each entry gives a ratio of one.
  report_ratio(
      state, 1.3, LARGE_JOURNAL, [&] { return seconds_to_post(state, LARGE_JOURNAL); },
      [&] { return seconds_to_post(state, SMALL_JOURNAL) * LARGE_JOURNAL / SMALL_JOURNAL; });
}
RATIO_BENCHMARK(FinalPostingPerEntry);

}  // namespace
}  // namespace treasury::bench
