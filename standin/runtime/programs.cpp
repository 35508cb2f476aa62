// The run-time's table of programs: registration, calls and cancels by name, and the end of the
// run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "standin/runtime/letter_case.h"

namespace treasury::standin {
namespace {

// Programs live in a map from name to slot, and a slot comes into being when its name is first
// registered or resolved. Registering fills in the slot; a call resolves the name and runs the
// entry found there. A caller may therefore resolve a program before it is registered, and calling
// it fails the run only if the entry is still null by then.
class ProgramTable {
 public:
  /// Never destroyed: programs are still called while the process ends.
  static ProgramTable& instance() {
    // Built at first use, so libraries can register programs while they load, in whatever order.
    static auto* const table = new ProgramTable;
    return *table;
  }

  const rt_program& resolve(std::string_view name) {
    // The lock covers the lookup alone. The reference outlives it because a map's nodes stay put
    // when others are added.
    const std::lock_guard lock{mutex_};
    return slot(name);
  }

  void enter(std::string_view name, rt_entry entry, rt_cancel_entry cancel, void* context) {
    const std::lock_guard lock{mutex_};
    rt_program& program = slot(name);
    // The slot's own name is kept, and a second registration under it replaces the first.
    program = {program.name, entry, cancel, context};
  }

 private:
  /// A name keeps its slot for good, so a caller that holds one sees later registrations.
  rt_program& slot(std::string_view name) {
    auto found = programs_.find(name);
    if (found == programs_.end()) {
      found = programs_.emplace(name, rt_program{}).first;
      // The name points into the map's key, so it does not depend on the caller's string.
      found->second.name = found->first.c_str();
    }
    return found->second;
  }

  std::mutex mutex_;
  std::map<std::string, rt_program, LessInAnyCase> programs_;
};

[[noreturn]] void fail_call(const std::string& reason) {
  rt_fail_run(EXIT_FAILURE, reason.c_str());
}

}  // namespace
}  // namespace treasury::standin

using treasury::standin::fail_call;
using treasury::standin::ProgramTable;

void rt_register(const char* name, rt_entry entry, rt_cancel_entry cancel, void* context) {
  ProgramTable::instance().enter(name, entry, cancel, context);
}

const rt_program* rt_resolve(const char* name) {
  return &ProgramTable::instance().resolve(name);
}

int32_t rt_call_resolved(const rt_program* program, int32_t count, const rt_argument* arguments) {
  if (program->entry == nullptr) {
    fail_call("no program is named \"" + std::string{program->name} + '"');
  }
  return program->entry(program->context, count, arguments);
}

int32_t rt_call(const char* name, int32_t count, const rt_argument* arguments) {
  return rt_call_resolved(rt_resolve(name), count, arguments);
}

void rt_cancel(const char* name) {
  const rt_program* program = rt_resolve(name);
  // A name that was never registered, or has no cancel function, is passed over silently.
  if (program->cancel != nullptr) program->cancel(program->context);
}

void rt_check_arguments(const char* name, int32_t count, const rt_argument* arguments,
                        int32_t width_count, const uint32_t* widths) {
  using std::to_string;
  if (count != width_count) {
    fail_call(name + (" takes " + to_string(width_count)) + " arguments, not " + to_string(count));
  }
  for (int32_t i = 0; i < count; ++i) {
    // A null argument counts as 0 bytes, which satisfies just a width of 0. Longer arguments pass:
    // for a width of 2, 5 bytes will do but 1 ends the run.
    const uint32_t size = arguments[i].data == nullptr ? 0 : arguments[i].size;
    if (size < widths[i]) {
      fail_call("argument " + to_string(i + 1) + " of " + name + " has " + to_string(size) +
                " bytes, not " + to_string(widths[i]));
    }
  }
}

// A code of 256 would reach the system as 0 and look like success, so it becomes EXIT_FAILURE, as
// does 0 itself.
void rt_fail_run(int32_t return_code, const char* reason) {
  std::fprintf(stderr, "run ended: %s\n", reason);
  // The system keeps only the low byte of an exit code.
  std::exit(return_code % 256 != 0 ? return_code : EXIT_FAILURE);
}
