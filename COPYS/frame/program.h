// The frame that makes a class a program.
//
// The class's members are the program's working data: constructed on its first call, destroyed by
// a cancel, always in the same storage. Its `run` takes the parameters, by reference and in the
// caller's order. The source ends by naming the entry and the number of its parameters:
//
//   TREASURY_PROGRAM(VORPR04, treasury::DisplayTextParser, 5)
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "COPYS/frame/entry_name_table.h"
#include "include/treasury.h"
#include "platform/call.h"

namespace treasury {

/// A parameter that the program takes and never looks at. `run` takes it by value.
struct Unread {};

namespace detail {

template <class Parameter>
struct Binding {
  static_assert(std::is_reference_v<Parameter> && Stored<std::remove_cvref_t<Parameter>>);
  static constexpr std::uint32_t WIDTH = sizeof(Parameter);
  static Parameter to(void* address) {
    return *static_cast<std::remove_reference_t<Parameter>*>(address);
  }
};

template <>
struct Binding<Unread> {
  static constexpr std::uint32_t WIDTH = 0;
  static Unread to(void* /*address*/) { return {}; }
};

template <class Run>
struct ParameterList;

template <class Class, class... Parameters>
struct ParameterList<void (Class::*)(Parameters...)> {
  static constexpr std::array WIDTHS{Binding<Parameters>::WIDTH...};
  using Addresses = std::array<void*, sizeof...(Parameters)>;

  static void run(Class& program, const Addresses& addresses) {
    std::apply([&](auto... address) { program.run(Binding<Parameters>::to(address)...); },
               addresses);
  }
};

}  // namespace detail

template <class Program>
class ProgramFrame {
  using Parameters = detail::ParameterList<decltype(&Program::run)>;

 public:
  static constexpr std::int32_t PARAMETER_COUNT = Parameters::WIDTHS.size();

  static std::int32_t program_entry(const typename Parameters::Addresses& addresses) noexcept {
    try {
      EntryNameTable::register_once();
      current_return_code = return_code;
      if (working_data == nullptr) working_data = new (storage.data()) Program();
      running = true;
      Parameters::run(*working_data, addresses);
      running = false;
      return return_code = current_return_code;
    } catch (const std::exception& error) {
      rt_fail_run(current_return_code, error.what());
    } catch (...) {
      rt_fail_run(current_return_code, "a called program raised an exception");
    }
  }

  /// The entry for calls by name; the context is the name.
  static std::int32_t RT_CALL named_entry(void* name, std::int32_t count,
                                          const rt_argument* arguments) {
    rt_check_arguments(static_cast<const char*>(name), count, arguments, PARAMETER_COUNT,
                       Parameters::WIDTHS.data());
    typename Parameters::Addresses addresses;
    for (void*& address : addresses) address = arguments++->data;
    return program_entry(addresses);
  }

  /// A running program keeps its working data.
  static std::int32_t RT_CALL cancel_entry(void* /*name*/) noexcept {
    if (working_data == nullptr || running) return return_code;
    std::destroy_at(std::exchange(working_data, nullptr));
    return std::exchange(return_code, 0);
  }

 private:
  // Raw storage, so that nothing runs when the process ends and the run-time may be gone.
  alignas(Program) static inline std::array<std::byte, sizeof(Program)> storage;
  static inline Program* working_data = nullptr;
  static inline std::int32_t return_code = 0;
  static inline bool running = false;
};

}  // namespace treasury

/// Exports `Program` as `NAME` and enters it in the table of entries. Two names for one class
/// share its working data. The compiler holds `COUNT` against both `run` and treasury.h.
#define TREASURY_PROGRAM(NAME, Program, COUNT)                                        \
  static_assert(treasury::ProgramFrame<Program>::PARAMETER_COUNT == (COUNT));         \
  static const treasury::EntryNameTable::Row NAME##_ROW{                              \
      #NAME, treasury::ProgramFrame<Program>::named_entry,                            \
      treasury::ProgramFrame<Program>::cancel_entry};                                 \
  extern "C" TREASURY_API int32_t TREASURY_CALL NAME(TREASURY_LIST_##COUNT(void*)) {  \
    return treasury::ProgramFrame<Program>::program_entry({TREASURY_LIST_##COUNT()}); \
  }

// "TYPE p1, TYPE p2, ...": an exported entry has a fixed parameter list, so that a host in any
// language can call it.
#define TREASURY_LIST_1(TYPE) TYPE p1
#define TREASURY_LIST_2(TYPE) TREASURY_LIST_1(TYPE), TYPE p2
#define TREASURY_LIST_3(TYPE) TREASURY_LIST_2(TYPE), TYPE p3
#define TREASURY_LIST_4(TYPE) TREASURY_LIST_3(TYPE), TYPE p4
#define TREASURY_LIST_5(TYPE) TREASURY_LIST_4(TYPE), TYPE p5
#define TREASURY_LIST_6(TYPE) TREASURY_LIST_5(TYPE), TYPE p6
#define TREASURY_LIST_7(TYPE) TREASURY_LIST_6(TYPE), TYPE p7
#define TREASURY_LIST_8(TYPE) TREASURY_LIST_7(TYPE), TYPE p8
#define TREASURY_LIST_9(TYPE) TREASURY_LIST_8(TYPE), TYPE p9
#define TREASURY_LIST_10(TYPE) TREASURY_LIST_9(TYPE), TYPE p10
#define TREASURY_LIST_11(TYPE) TREASURY_LIST_10(TYPE), TYPE p11
#define TREASURY_LIST_12(TYPE) TREASURY_LIST_11(TYPE), TYPE p12
#define TREASURY_LIST_13(TYPE) TREASURY_LIST_12(TYPE), TYPE p13
#define TREASURY_LIST_14(TYPE) TREASURY_LIST_13(TYPE), TYPE p14
#define TREASURY_LIST_15(TYPE) TREASURY_LIST_14(TYPE), TYPE p15
#define TREASURY_LIST_16(TYPE) TREASURY_LIST_15(TYPE), TYPE p16
#define TREASURY_LIST_17(TYPE) TREASURY_LIST_16(TYPE), TYPE p17
#define TREASURY_LIST_18(TYPE) TREASURY_LIST_17(TYPE), TYPE p18
#define TREASURY_LIST_19(TYPE) TREASURY_LIST_18(TYPE), TYPE p19
#define TREASURY_LIST_20(TYPE) TREASURY_LIST_19(TYPE), TYPE p20
#define TREASURY_LIST_21(TYPE) TREASURY_LIST_20(TYPE), TYPE p21
