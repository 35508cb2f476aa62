// VORPT09A: gathers a bank account's movements between two dates into a temporary file.
#include "COPYS/frame/program.h"
#include "COPYS/movement_query/movement_query.h"

namespace treasury {
namespace {

// Passes a flat list of parameters on to `MovementQuery`, which does the work over
// `BankMovementFile`. The selection, the count and the file name go in as they come, and the
// thirteen result fields go grouped as one `QueryFigures`.
class AccountMovementQuery {
 public:
  void run(CommonArea& common_area, const Text<3>& bank_code, const Text<20>& account_number,
           const Date& from_date, const Date& date_limit, Digits<8>& movement_count,
           QueryFileName& query_file_name, Unread /*unread*/, PackedAmount& query_balance,
           QueryCount& efe_count, QueryCount& che_count, QueryCount& com_ide_count,
           QueryCount& kinds_count, PackedAmount& efe_total_2, PackedAmount& che_total_2,
           PackedAmount& com_ide_total_2, PackedAmount& all_total_2, PackedAmount& efe_total_1,
           PackedAmount& che_total_1, PackedAmount& com_total_1, PackedAmount& all_total_1) {
    // The order matters: neighbours share a type, so two swapped counts or totals would still
    // compile and give results under the wrong name. The `_2` totals go before the `_1` totals.
    const QueryFigures figures{query_balance, efe_count,   che_count,   com_ide_count,
                               kinds_count,   efe_total_2, che_total_2, com_ide_total_2,
                               all_total_2,   efe_total_1, che_total_1, com_total_1,
                               all_total_1};
    query_.run(common_area, {.audit_name = "vorpt09a", .program_id = "VORPT09A"},
               {bank_code, account_number, from_date, date_limit, movement_count, query_file_name,
                figures});
  }

 private:
  MovementQuery<BankMovementFile> query_;
};

}  // namespace
}  // namespace treasury

// The 21 counts every parameter of `run`, the unread one included.
TREASURY_PROGRAM(VORPT09A, treasury::AccountMovementQuery, 21)
