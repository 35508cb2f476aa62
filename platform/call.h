// Calling and cancelling programs by name.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/runtime.h"
#include "records/fields.h"

namespace treasury {

/// The running program's return code: whatever the last program that it called returned.
inline std::int32_t current_return_code = 0;

inline rt_argument argument(std::span<char> bytes) {
  return {bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0};
}

/// Everything travels by reference, and the callee may write to it: hence nothing const.
template <Stored T>
rt_argument argument(T& field) {
  return argument(bytes_of(field));
}

/// A program known by a literal name, which is resolved at its first call and then kept.
class NamedProgram {
 public:
  constexpr explicit NamedProgram(const char* name) : name_(name) {}

  template <class... Fields>
  void operator()(Fields&&... fields) {
    current_return_code = call(std::array{argument(fields)...});
  }

  /// For the run-time's own routines, which leave the caller's return code alone.
  std::int32_t call(std::span<const rt_argument> arguments) {
    if (resolved_ == nullptr) resolved_ = rt_resolve(name_);
    return rt_call_resolved(resolved_, static_cast<std::int32_t>(arguments.size()),
                            arguments.data());
  }

  void cancel() const { rt_cancel(name_); }

 private:
  const char* name_;
  const rt_program* resolved_ = nullptr;
};

/// Calls the program whose name a field holds. Nothing is kept.
template <std::size_t N, class... Fields>
void call_program_named(const Text<N>& name, Fields&&... fields) {
  std::array<char, N + 1> terminated{};
  name.trimmed().copy(terminated.data(), N);
  NamedProgram{terminated.data()}(fields...);
}

}  // namespace treasury
