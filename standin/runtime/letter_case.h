// Names of programs and files match in any case. Only the letters A to Z have cases here.
#pragma once

#include <algorithm>
#include <string_view>

namespace treasury::standin {

constexpr char upper_case(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equal_in_any_case(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, upper_case, upper_case);
}

struct LessInAnyCase {
  using is_transparent = void;

  constexpr bool operator()(std::string_view left, std::string_view right) const {
    return std::ranges::lexicographical_compare(left, right, {}, upper_case, upper_case);
  }
};

}  // namespace treasury::standin
