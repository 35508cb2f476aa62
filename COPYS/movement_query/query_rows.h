// What a movement becomes in a query: a record of the file, and a share of the caller's figures.
#pragma once

#include "records/bank_movement_record.h"
#include "records/movement_query_record.h"

namespace treasury {

using QueryCount = Digits<15>;

/// The caller's figures, in the order of the parameters. A query adds to them and never clears
/// them. The totals that end in 2 are of credits, those that end in 1 of debits.
struct QueryFigures {
  PackedAmount& query_balance;
  QueryCount& efe_count;
  QueryCount& che_count;
  QueryCount& com_ide_count;
  QueryCount& kinds_count;
  PackedAmount& efe_total_2;
  PackedAmount& che_total_2;
  PackedAmount& com_ide_total_2;
  PackedAmount& all_total_2;
  PackedAmount& efe_total_1;
  PackedAmount& che_total_1;
  PackedAmount& com_total_1;
  PackedAmount& all_total_1;
};

void add_to_figures(const QueryFigures& figures, const BankMovement& movement);

/// The movement's record, but for its `query_sequence`.
MovementQueryRecord query_record_of(const BankMovement& movement);
SecondMovementQueryRecord query_record_of(const SecondBankMovementRecord& movement);

}  // namespace treasury
