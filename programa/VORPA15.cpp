// VORPA15: the file-access module of the cash-desk movements.
#include "COPYS/file_access/file_access_template.h"
#include "records/cash_movement_record.h"

namespace treasury {
namespace {

// Runs on the shared template alone, with a 79-byte key 0 that admits duplicates and three cleaned
// fields of the cash movement. It sets no fixed path, and names NALTR01 rather than VORPR01 as the
// creator.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa15",
    .key_0 = key_with_duplicates(79),
    .creator = left_loaded("NALTR01"),
    .cleaned_fields = {field<&CashMovementRecord::movement_description>,
                       field<&CashMovementRecord::account_number>,
                       field<&CashMovementRecord::check_number>},
};

using Module = FileAccessModule<CashMovementFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA15, treasury::Module, 14)
