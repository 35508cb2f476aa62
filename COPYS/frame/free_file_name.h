// Names for new files: the parts that come from the caller, and the time of day that tells them
// apart.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>

#include "platform/suite.h"
#include "records/date.h"

namespace treasury {

/// A number field of the common area, such as `user_number`, as a file name takes it: its digits,
/// whatever else the caller has left there, so that no name made from it leads out of its folder.
template <std::size_t N>
constexpr Digits<N> file_name_digits(const Digits<N>& number) {
  return number.value();
}

/// Bounds the search where every name seems to be taken.
inline constexpr int FREE_FILE_NAME_ATTEMPTS = 10'000;

/// The first of `name_at(time)`, `name_at(time + 1)`, ... that no file has, or nothing when the
/// attempts run out. The time counts on as a plain number of eight digits. `name_at` returns a text
/// field. A name counts as free only where the file handler finds no file under it: a file opened
/// for output under a name taken would be replaced. Nothing, too, when it cannot tell.
template <std::invocable<const Time&> NameAt>
std::optional<std::invoke_result_t<NameAt, const Time&>> free_file_name(Time time, NameAt name_at) {
  for (int attempt = 0; attempt < FREE_FILE_NAME_ATTEMPTS; ++attempt, ++time) {
    auto name = name_at(time);
    switch (text_file_presence(bytes_of(name))) {
      case FilePresence::ABSENT:
        return name;
      case FilePresence::PRESENT:
        continue;
      case FilePresence::UNKNOWN:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace treasury
