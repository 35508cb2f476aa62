// An amount as the daily cash report takes it from a movement: a figure, or no number at all.
#pragma once

#include <optional>
#include <string>

#include "COPYS/editing/invalid_amount.h"

namespace treasury::daily_cash {

/// A movement's amount field that is not a packed number (blanks, say, from a record area moved to
/// spaces; FF; binary zeros) is no number, and so is every sum or sign made from it: it prints as a
/// mark and goes into no figure.
class Amount {
 public:
  constexpr Amount(Cents cents = 0) : figure_(cents) {}

  static constexpr Amount none() {
    Amount amount;
    amount.figure_.reset();
    return amount;
  }

  static constexpr Amount of(const PackedAmount& field) {
    return field.is_valid() ? Amount{field.value()} : none();
  }

  constexpr bool is_number() const { return figure_.has_value(); }
  constexpr std::optional<Cents> figure() const { return figure_; }

  friend constexpr Amount operator+(Amount one, Amount other) {
    return one.figure_ && other.figure_ ? Amount{*one.figure_ + *other.figure_} : none();
  }
  friend constexpr Amount operator-(Amount amount) {
    return amount.figure_ ? Amount{-*amount.figure_} : none();
  }
  friend constexpr Amount operator-(Amount one, Amount other) { return one + -other; }
  constexpr bool operator==(const Amount&) const = default;

 private:
  std::optional<Cents> figure_;
};

/// The amount in the picture's columns, or the mark.
inline std::string edited(const Picture& picture, Amount amount) {
  return edited_amount(picture, amount.figure());
}

}  // namespace treasury::daily_cash
