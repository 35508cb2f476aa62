// Registers a C++ function as a program of the stand-ins.
#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/runtime.h"
#include "records/fields.h"

namespace treasury::standin {

/// A parameter of any width, such as a file name or a record manager's buffer.
using Buffer = std::span<char>;

inline Buffer buffer_of(const rt_argument& argument) {
  return {static_cast<char*>(argument.data), argument.data == nullptr ? 0 : argument.size};
}

template <class Parameter>
Parameter parameter_from(const rt_argument& argument) {
  if constexpr (std::is_same_v<Parameter, Buffer>) {
    return buffer_of(argument);
  } else {
    return *static_cast<std::remove_reference_t<Parameter>*>(argument.data);
  }
}

/// Checks the arguments against the function's parameters, each a `Buffer` or a reference to a
/// field, and calls it.
template <class... Parameters>
void call_with(const char* name, void (*function)(Parameters...), std::int32_t count,
               const rt_argument* arguments) {
  static constexpr std::array<std::uint32_t, sizeof...(Parameters)> WIDTHS{
      (std::is_same_v<Parameters, Buffer> ? 0 : sizeof(Parameters))...};
  rt_check_arguments(name, count, arguments, WIDTHS.size(), WIDTHS.data());
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    function(parameter_from<Parameters>(arguments[I])...);
  }
  (std::index_sequence_for<Parameters...>{});
}

/// Defined at namespace scope, registers `FUNCTION` when its library is loaded. It returns 0.
template <auto FUNCTION>
struct NativeProgram {
  explicit NativeProgram(const char* name, rt_cancel_entry cancel = nullptr) noexcept {
    rt_register(name, entry, cancel, const_cast<char*>(name));
  }

  static std::int32_t entry(void* name, std::int32_t count, const rt_argument* arguments) {
    call_with(static_cast<const char*>(name), FUNCTION, count, arguments);
    return 0;
  }
};

/// Calls another program by name with fields and buffers.
template <class... Fields>
void call_by_name(const char* name, Fields&&... fields) {
  const auto describe = []<class Field>(Field& field) {
    Buffer bytes;
    if constexpr (Stored<Field>) {
      bytes = bytes_of(field);
    } else {
      bytes = field;
    }
    return rt_argument{bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0};
  };
  const std::array arguments{describe(fields)...};
  rt_call(name, arguments.size(), arguments.data());
}

}  // namespace treasury::standin
