// The keys of every file of journal entries.
#pragma once

#include <vector>

#include "records/create_specification.h"

namespace treasury::standin {

/// Company 1-4, currency 5-7, office 8-10, second office 11-13, sector and destination 14-19, date
/// 20-27, voucher type and number 28-34, account 35-64, cost centre 65-68, debit or credit 69,
/// operator 182-186.
inline std::vector<KeyDefinition> journal_keys() {
  return {
      {DUPLICATES, {{1, 69}}},
      {DUPLICATES, {{1, 10}, {14, 56}}},
      {DUPLICATES, {{1, 7}, {35, 30}, {8, 27}, {65, 5}}},
      {DUPLICATES, {{1, 7}, {11, 59}}},
      {DUPLICATES, {{1, 4}, {8, 62}}},
      {DUPLICATES, {{1, 7}, {20, 50}}},
      // The summaries' order: second office, date, account with its office, cost centre.
      {DUPLICATES, {{1, 7}, {11, 3}, {20, 8}, {35, 30}, {8, 3}, {65, 4}, {28, 7}, {14, 3}}},
      // The same for each operator.
      {DUPLICATES,
       {{1, 4}, {182, 5}, {5, 3}, {11, 3}, {20, 8}, {35, 30}, {8, 3}, {65, 5}, {28, 7}, {14, 6}}},
  };
}

}  // namespace treasury::standin
