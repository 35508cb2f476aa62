// VORPA16: the file-access module of the voided vouchers.
#include "COPYS/file_access/file_access_template.h"
#include "records/voided_voucher_record.h"

namespace treasury {
namespace {

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa16",
    .key_0 = unique_key(19),
    .creator = left_loaded("VORPR01"),
    .cleaned_fields = {field<&VoidedVoucherRecord::void_reason>},
};

using Module = FileAccessModule<VoidedVoucherFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA16, treasury::Module, 6)
