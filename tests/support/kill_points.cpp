// The kill of a run at a chosen call.
#include "tests/support/kill_points.h"

#include <csignal>
#include <list>
#include <stdexcept>
#include <string>

#include "tests/support/installation.h"
#include "tests/support/interception.h"

namespace treasury::test {

// Runs the work in a forked process where one counter serves the interceptors of all the names,
// then reads the outcome from the exit code.
bool killed_at_call(std::initializer_list<const char*> names, int n,
                    const std::function<void()>& work) {
  const int exit_code = Installation::as_other_station([&] {
    int calls = 0;
    std::list<Interceptor> killers;
    for (const char* name : names) {
      killers.emplace_back(name, [&](Call& call) {
        // The kill precedes the forward, so n - 1 calls have been let through and the n-th has no
        // effect.
        if (++calls == n) std::raise(SIGKILL);
        call.forward();
      });
    }
    work();
    return 0;
  });
  if (exit_code == 128 + SIGKILL) return true;
  if (exit_code == 0) return false;
  // Another code, such as 134 after an exception, means that the work itself failed.
  throw std::runtime_error{"the killed run ended with exit code " + std::to_string(exit_code)};
}

}  // namespace treasury::test
