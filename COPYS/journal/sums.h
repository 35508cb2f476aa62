// The debits and the credits of a group of entries.
#pragma once

#include <algorithm>

#include "records/fields.h"

namespace treasury {

struct Sums {
  Cents debit = 0;
  Cents credit = 0;

  bool are_zero() const { return debit == 0 && credit == 0; }
  Cents difference() const { return debit - credit; }

  Sums& operator+=(const Sums& other) {
    debit = std::clamp(debit + other.debit, -LIMIT, LIMIT);
    credit = std::clamp(credit + other.credit, -LIMIT, LIMIT);
    return *this;
  }

 private:
  /// A sum stays at eighteen nines, a thousand times the largest amount, rather than overflow.
  static constexpr Cents LIMIT = 999'999'999'999'999'999;
};

}  // namespace treasury
