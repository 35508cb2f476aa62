// VORPA04: the file-access module of the voided checks.
#include "COPYS/file_access/file_access_template.h"
#include "records/voided_check_record.h"

namespace treasury {
namespace {

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "VORPA04",
    .key_0 = unique_key(37),
    .creator = left_loaded("VORPR01"),
    .cleaned_fields = {field<&VoidedCheckRecord::void_reason>},
};

using Module = FileAccessModule<VoidedCheckFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA04, treasury::Module, 7)
