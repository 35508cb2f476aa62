// The field types that records and parameters are made of.
//
// Every type has alignment 1 and exactly its stored width, so a struct of them is its own layout.
// A default-constructed field is blank when it is text and zero when it is a number. Any bytes at
// all decode to some value, and a number too long for its field keeps its low digits; a packed
// number tells whether its bytes are one.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

namespace treasury {

/// Money is a whole number of cents.
using Cents = std::int64_t;

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

template <class T>
concept NumberLike = std::is_enum_v<T> ||
    (std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>);

/// A field, or a struct of fields: nothing but its bytes.
template <class T>
concept Stored = std::is_class_v<T> && std::is_trivially_copyable_v<T> && alignof(T) == 1;

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

constexpr std::string_view without_trailing_blanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Compares bytewise, as if the shorter text were padded with blanks.
constexpr std::strong_ordering compare_padded(std::string_view left, std::string_view right) {
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const auto l = static_cast<unsigned char>(i < left.size() ? left[i] : ' ');
    const auto r = static_cast<unsigned char>(i < right.size() ? right[i] : ' ');
    if (l != r) return l <=> r;
  }
  return std::strong_ordering::equal;
}

/// The distance from zero, defined for the lowest value too.
constexpr std::uint64_t magnitude(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

/// What text and display digits share: N characters that are copied and compared as text.
template <std::size_t N>
class Characters {
 public:
  static constexpr std::size_t WIDTH = N;

  constexpr Characters() { characters_.fill(' '); }

  /// Takes `text` from the left, cut or padded with blanks.
  template <TextLike T>
  constexpr Characters(const T& text) : Characters() {
    put(1, text);
  }

  constexpr std::string_view view() const { return {characters_.data(), N}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr std::string_view trimmed() const { return without_trailing_blanks(view()); }
  constexpr bool is_blank() const { return trimmed().empty(); }
  constexpr bool is_numeric() const {
    return std::all_of(characters_.begin(), characters_.end(), is_digit);
  }

  /// The characters from the 1-based `position`, as far as the field has them.
  constexpr std::string_view part(std::size_t position, std::size_t length = N) const {
    return position >= 1 && position <= N ? view().substr(position - 1, length) : "";
  }

  /// Writes `text` from the 1-based `position`. What falls outside the field is dropped.
  constexpr void put(std::size_t position, std::string_view text) {
    if (position < 1 || position > N) return;
    text = text.substr(0, N - position + 1);
    std::copy(text.begin(), text.end(), characters_.begin() + (position - 1));
  }

 protected:
  std::array<char, N> characters_;
};

template <class T>
concept CharacterField = std::derived_from<T, Characters<T::WIDTH>>;

template <class A, class B>
concept ComparedAsFields = TextLike<A> && TextLike<B> &&(CharacterField<A> || CharacterField<B>);

template <class A, class B>
requires ComparedAsFields<A, B>
constexpr bool operator==(const A& left, const B& right) {
  return std::is_eq(compare_padded(left, right));
}

template <class A, class B>
requires ComparedAsFields<A, B>
constexpr std::strong_ordering operator<=>(const A& left, const B& right) {
  return compare_padded(left, right);
}

/// Blank-padded Windows-1252 text.
template <std::size_t N>
class Text : public Characters<N> {
 public:
  using Characters<N>::Characters;

  static constexpr Text filled(char c) {
    Text text;
    text.characters_.fill(c);
    return text;
  }

  /// The pieces one after the other, each at its full width.
  static constexpr Text joined(std::initializer_list<std::string_view> pieces) {
    Text text;
    std::size_t position = 1;
    for (const std::string_view piece : pieces) {
      text.put(position, piece);
      position += piece.size();
    }
    return text;
  }
};

/// Bytes that this library carries and never interprets.
template <std::size_t N>
using Unused = Text<N>;

namespace detail {

/// The digit in the low half of a byte. A blank counts as 0, and so does a half above 9.
constexpr unsigned low_digit(unsigned byte) {
  return (byte & 0x0FU) <= 9 ? byte & 0x0FU : 0;
}

constexpr std::int64_t append_digits(std::int64_t value, std::string_view digits) {
  for (const char c : digits) value = value * 10 + low_digit(static_cast<unsigned char>(c));
  return value;
}

constexpr void write_digits(std::span<char> digits, std::uint64_t value) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= 10) {
    *digit = static_cast<char>('0' + value % 10);
  }
}

}  // namespace detail

/// Unsigned display digits with leading zeros. As a counter it wraps at its width.
template <std::size_t N>
class Digits : public Characters<N> {
  static_assert(N <= 18, "the value must fit 64 bits");

 public:
  using Characters<N>::Characters;

  constexpr Digits() : Digits(0) {}

  template <NumberLike T>
  constexpr Digits(T value) {
    detail::write_digits(this->characters_, magnitude(static_cast<std::int64_t>(value)));
  }

  constexpr std::int64_t value() const { return detail::append_digits(0, this->view()); }

  /// Whether the characters are a number: a digit in every place. Blanks are not one; `value()`
  /// still reads some number from them, which must never be taken for money or a date.
  constexpr bool is_valid() const { return this->is_numeric(); }

  constexpr Digits& operator+=(std::int64_t addend) { return *this = value() + addend; }
  constexpr Digits& operator++() { return *this += 1; }
};

/// Display digits whose last character carries the sign: "p" to "y" end a negative value.
/// The other common form ("{", "A" to "I"; negative "}", "J" to "R") is read but never written.
template <std::size_t N>
class SignedDigits : public Characters<N> {
  static_assert(N <= 18, "the value must fit 64 bits");

 public:
  using Characters<N>::Characters;

  constexpr SignedDigits() : SignedDigits(0) {}

  template <NumberLike T>
  constexpr SignedDigits(T number) {
    const auto value = static_cast<std::int64_t>(number);
    detail::write_digits(this->characters_, magnitude(value));
    char& last = this->characters_.back();
    if (value < 0) last = static_cast<char>(last - '0' + 'p');
  }

  constexpr std::int64_t value() const {
    constexpr std::string_view OTHER_NEGATIVE_DIGITS = "}JKLMNOPQR";
    const char last = this->characters_.back();
    if (const auto digit = OTHER_NEGATIVE_DIGITS.find(last); digit != std::string_view::npos) {
      const std::int64_t tens = detail::append_digits(0, this->part(1, N - 1));
      return -(tens * 10 + static_cast<std::int64_t>(digit));
    }
    const std::int64_t value = detail::append_digits(0, this->view());
    return last >= 'p' && last <= 'y' ? -value : value;
  }

  /// Whether the characters are a number: digits, the last of which may carry the sign in either
  /// form. Blanks are not one.
  constexpr bool is_valid() const {
    constexpr std::string_view SIGNED_LAST = "0123456789pqrstuvwxy{ABCDEFGHI}JKLMNOPQR";
    const std::string_view all_but_last = this->part(1, N - 1);
    return std::all_of(all_but_last.begin(), all_but_last.end(), is_digit) &&
           SIGNED_LAST.find(this->characters_.back()) != std::string_view::npos;
  }
};

/// Packed decimal: two digits a byte, the sign in the last half-byte (C, D, or F when unsigned).
template <std::size_t DIGITS, bool SIGNED>
class PackedDecimal {
  static_assert(DIGITS <= 17, "the value must fit 64 bits");

 public:
  constexpr PackedDecimal() : PackedDecimal(0) {}

  template <NumberLike T>
  constexpr PackedDecimal(T number) {
    const auto value = static_cast<std::int64_t>(number);
    bytes_.back() = !SIGNED ? 0xF : value < 0 ? 0xD : 0xC;
    std::uint64_t rest = magnitude(value);
    for (std::size_t half = 1; half <= DIGITS; ++half, rest /= 10) {
      bytes_[SIZE - 1 - half / 2] |= static_cast<std::uint8_t>((rest % 10) << shift_of(half));
    }
  }

  constexpr std::int64_t value() const {
    std::int64_t value = 0;
    for (std::size_t half = DIGITS; half >= 1; --half) {
      value = value * 10 + detail::low_digit(bytes_[SIZE - 1 - half / 2] >> shift_of(half));
    }
    return SIGNED && (bytes_.back() & 0x0F) == 0xD ? -value : value;
  }

  /// Whether the bytes are a packed number: a digit in every half but the sign, a sign of C or F,
  /// or D when the number is signed, and a zero in the spare half of an even count of digits.
  /// Blanks are not one, nor is a field of FF.
  constexpr bool is_valid() const {
    const unsigned sign = bytes_.back() & 0x0FU;
    if (sign != 0xC && sign != 0xF && !(SIGNED && sign == 0xD)) return false;
    if (DIGITS % 2 == 0 && (bytes_.front() >> 4U) != 0) return false;
    for (std::size_t half = 1; half <= DIGITS; ++half) {
      if (((bytes_[SIZE - 1 - half / 2] >> shift_of(half)) & 0x0FU) > 9) return false;
    }
    return true;
  }

  constexpr PackedDecimal& operator+=(std::int64_t addend) { return *this = value() + addend; }
  constexpr PackedDecimal& operator++() { return *this += 1; }

 private:
  static constexpr std::size_t SIZE = DIGITS / 2 + 1;

  /// Half-bytes count from the right; half 0 is the sign.
  static constexpr unsigned shift_of(std::size_t half) { return half % 2 == 1 ? 4 : 0; }

  std::array<std::uint8_t, SIZE> bytes_{};
};

template <std::size_t DIGITS>
using Packed = PackedDecimal<DIGITS, false>;

/// An amount in cents: 15 signed digits in 8 bytes.
using PackedAmount = PackedDecimal<15, true>;

/// An integer or enumeration stored with its least significant byte first.
template <class T>
class Binary {
 public:
  constexpr Binary() = default;

  template <NumberLike U>
  constexpr Binary(U value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (std::uint8_t& byte : bytes_) {
      byte = static_cast<std::uint8_t>(bits);
      bits >>= 8U;
    }
  }

  constexpr T value() const {
    std::uint64_t bits = 0;
    for (auto byte = bytes_.rbegin(); byte != bytes_.rend(); ++byte) bits = bits << 8U | *byte;
    return static_cast<T>(bits);
  }

 private:
  std::array<std::uint8_t, sizeof(T)> bytes_{};
};

using Binary16 = Binary<std::uint16_t>;
using SignedBinary16 = Binary<std::int16_t>;
using Binary32 = Binary<std::int32_t>;

/// A record or field as the buffer that a call fills.
template <Stored T>
std::span<char> bytes_of(T& stored) {
  return {reinterpret_cast<char*>(&stored), sizeof stored};
}

/// A record or field as the text that it is.
template <Stored T>
std::string_view text_of(const T& stored) {
  return {reinterpret_cast<const char*>(&stored), sizeof stored};
}

constexpr std::string_view text_of(std::span<const char> bytes) {
  return {bytes.data(), bytes.size()};
}

/// A record with `c` in every byte, whatever the types of its fields.
template <Stored T>
T filled_with(char c) {
  T stored;
  std::fill_n(bytes_of(stored).begin(), sizeof stored, c);
  return stored;
}

/// How the record of a look-up starts.
template <Stored T>
T blank() {
  return filled_with<T>(' ');
}

/// The record that `text` spells, cut or padded with blanks.
template <Stored T>
T from_text(std::string_view text) {
  T stored = blank<T>();
  text.copy(bytes_of(stored).data(), sizeof stored);
  return stored;
}

}  // namespace treasury
