// Run-time error 153: a subscript outside its table ends the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/call.h"

namespace treasury {

/// Names the source unit, a program's own name or the report writer's "PROCESO", and its line.
[[noreturn]] inline void subscript_range_error(std::string_view source_unit, int line) {
  const std::string reason = "run-time error 153, subscript out of range, in " +
                             std::string{source_unit} + " at line " + std::to_string(line);
  rt_fail_run(current_return_code, reason.c_str());
}

template <class Table>
auto& checked_entry(Table& table, std::int64_t subscript, std::string_view source_unit, int line) {
  if (subscript < 1 || subscript > std::ssize(table)) subscript_range_error(source_unit, line);
  return table[static_cast<std::size_t>(subscript - 1)];
}

}  // namespace treasury

/// The entry of `table` at a 1-based subscript that comes from data, in the source unit so named.
#define TABLE_ENTRY(table, subscript, source_unit) \
  treasury::checked_entry(table, subscript, source_unit, __LINE__)
