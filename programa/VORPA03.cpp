// VORPA03: the file-access module of the bank movements and checks.
#include "COPYS/file_access/file_access_template.h"
#include "records/bank_movement_record.h"

namespace treasury {
namespace {

// Designated initializers must keep the member order of `ModuleDeclaration`, so `lock_retry` has
// to follow `cleaned_fields`. A member left out, such as `cleans_in`, takes its default.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "VORPA03",
    .key_0 = key_with_duplicates(66),
    .fixed_path = R"(\CtasCtes\Vorpa03.Dat)",
    .creator = cancelled("VORPR01"),
    .cleaned_fields = {field<&BankMovement::reference_text>, field<&BankMovement::secondary_text>,
                       field<&BankMovement::group_code>, field<&BankMovement::group_subcode>,
                       field<&BankMovement::group_text>},
    .lock_retry = LockRetry::LIMITED,
};

using Module = FileAccessModule<BankMovementFile, DECLARATION>;

}  // namespace
}  // namespace treasury

// Other modules also define `DECLARATION` and `Module`; the unnamed namespace keeps them from
// clashing at link time.
TREASURY_PROGRAM(VORPA03, treasury::Module, 17)
