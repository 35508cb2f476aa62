// The daily cash report grows no faster than its movements, and its memory does not grow at all.
#include <stdexcept>

#include "bench/measure.h"
#include "platform/transaction.h"
#include "records/cash_movement_record.h"
#include "tests/support/installation.h"
#include "tests/support/interception.h"

namespace treasury::bench {
namespace {

constexpr int FEW = 10'000;
constexpr int MANY = 100'000;

/// Every 10,000 movements are one day of five offices, with every section and payment form.
CashMovementRecord movement(int number) {
  CashMovementRecord record;
  record.company_code = "0001";
  record.movement_date = 20240301 + number / FEW;
  record.office_code = Digits<3>{1 + number % 5};
  record.cashier_code = Digits<8>{1 + number % 3};
  record.currency_code = NATIONAL_CURRENCY;
  record.module_code = Digits<3>{2 + number % 7};
  record.cash_operation_code = "01";
  record.income_expense = Digits<1>{1 + number % 2};
  record.counterpart_module = "001";
  record.concept_code = "0010";
  record.payment_form = Digits<1>{number % 9};
  record.client_code = Digits<8>{number};
  record.operation_reference = Digits<6>{number};
  record.amount[1] = 100 + number;
  return record;
}

void store_movements(test::Installation& installation) {
  installation.store<CashMovementFile>({movement(0)});
  FileModule<CashMovementFile> file{installation.common_area, OPEN_MODE_NORMAL};
  Transaction transaction{installation.common_area};
  bool stored = transaction.begin();
  for (int number = 1; stored && number < MANY; ++number) {
    auto record = movement(number);
    stored = file.insert(record) == BTR_STATUS_SUCCESS;
  }
  if (!stored || !transaction.end_transaction()) throw std::runtime_error{"cannot store"};
  file.close();
}

/// The ratio is that of the times for one movement. `heap_growth_kb` is how much higher the heap
/// peaks over 100,000 movements than over 10,000.
void DailyCashReportScales(benchmark::State& state) {
  test::Installation installation;
  store_movements(installation);

  int reported = 0;
  std::size_t peak = 0;
  const test::Interceptor probe{"Naltr45", [&](test::Call& call) {
                                  if (++reported % 500 == 0) peak = std::max(peak, heap_in_use());
                                  call.forward();
                                }};
  const auto seconds_for = [&](int movements, std::size_t& peak_heap) {
    Date from = 20240301;
    Date to = 20240300 + movements / FEW;
    Text<1> yes = "S";
    Text<3> all_offices = "000";
    reported = 0;
    peak = 0;
    const double seconds = seconds_of(
        [&] { VORPT23A(&installation.common_area, &from, &to, &yes, &yes, &all_offices); });
    if (reported != movements) throw std::runtime_error{"the report is incomplete"};
    peak_heap = peak;
    return seconds;
  };

  std::size_t heap_of_many = 0;
  std::size_t heap_of_few = 0;
  report_ratio(
      state, 1.3, MANY, [&] { return seconds_for(MANY, heap_of_many); },
      [&] { return seconds_for(FEW, heap_of_few) * MANY / FEW; });
  state.counters["heap_growth_kb"] =
      (static_cast<double>(heap_of_many) - static_cast<double>(heap_of_few)) / 1024;
}
RATIO_BENCHMARK(DailyCashReportScales);

}  // namespace
}  // namespace treasury::bench
