// Runs cut short by a kill: what a program leaves on file when its process dies between two calls.
#pragma once

#include <functional>
#include <initializer_list>

namespace treasury::test {

/// Runs `work` as another station, in the library's initial state, and kills that process with
/// SIGKILL as the `n`-th call of any of `names` begins (counting from 1, over all the names in the
/// order of the calls). Returns whether the kill came: false when `work` made fewer such calls and
/// ended by itself.
///
/// A test walks the kill points with `for (int n = 1; killed_at_call({"_BTRV"}, n, run); ++n)`,
/// and after each one reads what the stand-ins hold.
bool killed_at_call(std::initializer_list<const char*> names, int n,
                    const std::function<void()>& work);

}  // namespace treasury::test
