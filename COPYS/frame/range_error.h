// Run-time error 153: a subscript outside its table ends the run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/call.h"

namespace treasury {

[[noreturn]] inline void subscript_range_error(const char* source, int line) {
  const std::string reason = "run-time error 153, subscript out of range, in " +
                             std::string{source} + " at line " + std::to_string(line);
  rt_fail_run(current_return_code, reason.c_str());
}

template <class Table>
auto& checked_entry(Table& table, std::int64_t subscript, const char* source, int line) {
  if (subscript < 1 || subscript > std::ssize(table)) subscript_range_error(source, line);
  return table[static_cast<std::size_t>(subscript - 1)];
}

}  // namespace treasury

/// The entry of `table` at a 1-based subscript that comes from data.
#define TABLE_ENTRY(table, subscript) treasury::checked_entry(table, subscript, __FILE__, __LINE__)
