// VORPA13: the file-access module of the bank-movement variant file.
#include "COPYS/file_access/file_access_template.h"
#include "records/bank_movement_record.h"

namespace treasury {
namespace {

// Configures the shared template as VORPA08 does, with the same 66-byte key with duplicates,
// creator and field names, but with its own path and record type. The fields are given as members
// of BankMovementVariantRecord, so a change to one list does not reach the other.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa13",
    .key_0 = key_with_duplicates(66),
    .fixed_path = R"(\CtasCtes\VORPA13.Dat)",
    .creator = cancelled("VORPR01"),
    .cleaned_fields = {field<&BankMovementVariantRecord::reference_text>,
                       field<&BankMovementVariantRecord::secondary_text>,
                       field<&BankMovementVariantRecord::group_code>,
                       field<&BankMovementVariantRecord::group_subcode>,
                       field<&BankMovementVariantRecord::group_text>},
};

using Module = FileAccessModule<BankMovementVariantFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA13, treasury::Module, 13)
