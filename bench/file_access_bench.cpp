// What a file-access module adds to the outside calls that each of its requests must make.
#include "bench/measure.h"
#include "platform/clock.h"
#include "records/bank_movement_record.h"
#include "tests/support/installation.h"

namespace treasury::bench {
namespace {

/// Puts a program that does nothing in the place of another while it lives.
class IdleProgram {
 public:
  // The initializer copies the present registration before the body replaces it, so the copy still
  // holds the real program. The name must already resolve, because the result is dereferenced at
  // once.
  explicit IdleProgram(const char* name) : displaced_(*rt_resolve(name)) {
    rt_register(
        name, [](void*, std::int32_t, const rt_argument*) { return 0; }, nullptr, nullptr);
  }
  // Registers the saved entry, cancel and context again, so the displaced program is back when the
  // scope ends.
  ~IdleProgram() {
    rt_register(displaced_.name, displaced_.entry, displaced_.cancel, displaced_.context);
  }

 private:
  rt_program displaced_;
};

void ModuleGetNext(benchmark::State& state) {
  constexpr int REQUESTS = 2'000'000;
  test::Installation installation;
  CommonArea& common_area = installation.common_area;
  installation.store<BankMovementFile>({{}});
  rt_set_clock(nullptr);
  FileModule<BankMovementFile> movements{common_area};
  BankMovementRecord movement;
  // This request positions the module while the real programs still answer. It must come before
  // the idle programs, which return 0 and touch none of their arguments.
  movements.get_greater_or_equal(movement, blank<MovementMonthKey>());
  // Declared last and so destroyed first: the real programs are back before the module and the
  // installation are torn down.
  const IdleProgram idle[]{IdleProgram{"_BTRV"}, IdleProgram{"Gumbr974"}, IdleProgram{"Jupsa04"}};

  std::size_t allocations = 0;
  const auto requests = [&] {
    const std::size_t before = allocation_count();
    for (int i = 0; i < REQUESTS; ++i) movements.get_next(movement);
    // Adds up over all rounds and takes in the module's requests only, since bare_calls does not
    // touch it.
    allocations += allocation_count() - before;
  };
  const auto bare_calls = [&] {
    NamedProgram record_manager{"_BTRV"}, hook{"Gumbr974"}, log{"Jupsa04"};
    Text<8> any;
    for (int i = 0; i < REQUESTS; ++i) {
      now();
      record_manager(any, any, any, any, any, any, any, any, any);  // the read
      record_manager(any, any, any, any, any, any, any, any, any);  // the Unlock
      now();
      hook(any, any);
      log(any, any, any, any, any, any, any);
    }
  };
  report_ratio(
      state, 3, REQUESTS, [&] { return seconds_of(requests); },
      [&] { return seconds_of(bare_calls); });
  state.counters["allocations"] = double(allocations);
}
RATIO_BENCHMARK(ModuleGetNext);

}  // namespace
}  // namespace treasury::bench
