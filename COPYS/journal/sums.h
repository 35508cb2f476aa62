// The debits and the credits of a group of entries.
#pragma once

#include <algorithm>

#include "records/fields.h"

namespace treasury {

struct Sums {
  Cents debit = 0;
  Cents credit = 0;

  /// An amount that is not a packed number went in: neither sum is a figure to print or post.
  bool holds_invalid_amount = false;

  static constexpr Sums invalid() { return {.holds_invalid_amount = true}; }

  bool are_zero() const { return debit == 0 && credit == 0 && !holds_invalid_amount; }
  bool balance() const { return debit == credit && !holds_invalid_amount; }
  Cents difference() const { return debit - credit; }

  Sums& operator+=(const Sums& other) {
    debit = std::clamp(debit + other.debit, -LIMIT, LIMIT);
    credit = std::clamp(credit + other.credit, -LIMIT, LIMIT);
    holds_invalid_amount = holds_invalid_amount || other.holds_invalid_amount;
    return *this;
  }

 private:
  /// A sum stays at eighteen nines, a thousand times the largest amount, rather than overflow.
  static constexpr Cents LIMIT = 999'999'999'999'999'999;
};

}  // namespace treasury
