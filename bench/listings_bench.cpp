// The issued-checks listing against the least that its work can cost, and against itself at a
// tenth of the size.
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "bench/bare_sqlite.h"
#include "bench/measure.h"
#include "platform/transaction.h"
#include "records/bank_movement_record.h"
#include "records/spool_line_record.h"
#include "tests/support/installation.h"
#include "tests/support/interception.h"

namespace treasury::bench {
namespace {

constexpr int CHECKS = 200'000;
// 20,000 checks, the share that is dated in February.
constexpr int FEW_CHECKS = CHECKS / 10;
// Spreads the checks over 200 accounts: check 0 falls in account 0 and check 199,999 in account
// 199.
constexpr int CHECKS_PER_ACCOUNT = 1000;

/// All the checks are listed from January on, and the last tenth of them from February on.
constexpr Date JANUARY = "20240101";
constexpr Date FEBRUARY = "20240201";

class Checkbook : public test::Installation {
 public:
  // Stores all the checks in one transaction and closes the module before any listing is timed.
  Checkbook() {
    Transaction transaction{common_area};
    FileModule<BankMovementFile> movements{common_area, OPEN_MODE_NORMAL};
    // Gathers the result of the begin and of each insert. The &= does not stop at a failure, so
    // the loop runs to its end and one test after it is enough.
    bool stored = transaction.begin();
    for (int i = 0; i < CHECKS; ++i) {
      BankMovementRecord check;
      check.company_code = common_area.company_code;
      check.bank_code = "002";
      check.account_number = Digits<8>{i / CHECKS_PER_ACCOUNT};
      // Adding at most 27 to the first of a month stays inside that month, February included.
      // Check 179,999 is the last in January; check 180,000 gives 180,000 % 28 = 16 and so 17
      // February.
      check.movement_date = (i < CHECKS - FEW_CHECKS ? JANUARY : FEBRUARY).value() + i % 28;
      check.movement_kind = MOVEMENT_KIND_CHECK;
      check.document_number = Digits<10>{i};
      check.amount = 10'000 + i;
      check.reference_text = "TRANSPORTES DEL VALLE";
      stored &= movements.insert(check) == BTR_STATUS_SUCCESS;
    }
    // The transaction is ended first, whatever the inserts returned, because the left operand is
    // evaluated before stored is looked at.
    if (!transaction.end_transaction() || !stored) throw std::runtime_error{"cannot store checks"};
    movements.close();
    rt_set_clock(nullptr);
  }

  // The end date is fixed, so the start date alone chooses the size: from January all 200,000
  // checks, from February 20,000.
  double seconds_to_list(Date from) {
    Date to = "20241231";
    return seconds_of([&] { VORPT18A(&common_area, &from, &to); });
  }

  /// The most that the heap grows while the checks are read.
  double heap_to_list(const Date& from) {
    const std::size_t before = heap_in_use();
    std::size_t most = before;
    int reads = 0;
    // Samples after every hundredth call has been forwarded, when the heap holds what that call
    // left behind. The sampler must live until the listing returns.
    const test::Interceptor sampler{BankMovementFile::MODULE, [&](test::Call& call) {
                                      call.forward();
                                      if (++reads % 100 == 0) most = std::max(most, heap_in_use());
                                    }};
    seconds_to_list(from);
    return static_cast<double>(most - before);
  }
};

/// For each check: a step of a cursor, the append of an audit record, the insert of a line.
double seconds_of_the_floor() {
  const auto movement_file = Checkbook::path_of(R"(D:\CTASCTES\VORPA03.DAT)");
  for (const char* name : {"floor.log", "floor.db"}) std::filesystem::remove(name);
  return seconds_of([&] {
    std::string movement;
    BareDatabase{movement_file}.scan(MovementMonthKey::KEY_NUMBER, movement);

    const AuditRecord audit_record;
    const int log = open("floor.log", O_WRONLY | O_CREAT | O_APPEND, 0666);
    for (int i = 0; i < CHECKS; ++i) {
      // Also catches a failed open, because a write to descriptor -1 returns -1.
      if (write(log, &audit_record, sizeof audit_record) < 0) throw std::runtime_error{"no log"};
    }
    close(log);

    SpoolLineRecord line;
    BareDatabase{"floor.db"}.insert_all(CHECKS, 12, [&](int i) {
      line.page_number = i / 50;
      line.page_line_number = i % 50;
      return text_of(line);
    });
  });
}

void IssuedChecksAgainstTheirFloor(benchmark::State& state) {
  Checkbook checkbook;
  report_ratio(
      state, 4, CHECKS, [&] { return checkbook.seconds_to_list(JANUARY); }, seconds_of_the_floor);
}
RATIO_BENCHMARK(IssuedChecksAgainstTheirFloor);

// The time for a tenth of the checks is multiplied by 200,000 / 20,000 = 10, so a ratio of 1 means
// that the time grows in step with the number of checks.
void IssuedChecksAgainstATenthOfThem(benchmark::State& state) {
  Checkbook checkbook;
  report_ratio(
      state, 1.3, CHECKS, [&] { return checkbook.seconds_to_list(JANUARY); },
      [&] { return checkbook.seconds_to_list(FEBRUARY) * CHECKS / FEW_CHECKS; });
  // Measured after the timing, so that the sampler's cost does not enter the ratio. Two values
  // close together show that the heap does not grow with the listing.
  state.counters["heap_tenth"] = checkbook.heap_to_list(FEBRUARY);
  state.counters["heap_all"] = checkbook.heap_to_list(JANUARY);
}
RATIO_BENCHMARK(IssuedChecksAgainstATenthOfThem);

}  // namespace
}  // namespace treasury::bench
