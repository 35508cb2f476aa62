// VORPA08: the file-access module of the second bank-movement file.
#include "COPYS/file_access/file_access_template.h"
#include "records/bank_movement_record.h"

namespace treasury {
namespace {

// Builds the module wholly from compile-time settings: Module is only an alias of the shared
// template, given the file type and DECLARATION. Key 0 spans 66 bytes and admits duplicates, and
// the five cleaned fields are chosen as members of BankMovement.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa08",
    .key_0 = key_with_duplicates(66),
    .fixed_path = R"(\CtasCtes\VORPA08.Dat)",
    .creator = cancelled("VORPR01"),
    .cleaned_fields = {field<&BankMovement::reference_text>, field<&BankMovement::secondary_text>,
                       field<&BankMovement::group_code>, field<&BankMovement::group_subcode>,
                       field<&BankMovement::group_text>},
};

using Module = FileAccessModule<SecondBankMovementFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA08, treasury::Module, 17)
