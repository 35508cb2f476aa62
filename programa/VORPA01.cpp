// VORPA01: the file-access module of the banks.
#include "COPYS/file_access/file_access_template.h"
#include "records/bank_record.h"

namespace treasury {
namespace {

// Key 0 may repeat, so a bank's key 0 alone need not single out one record. Cleaning is narrowed
// to the key 0 blocks.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa01",
    .key_0 = key_with_duplicates(3),
    .fixed_path = R"(\Parametr\Vorpa01.Dat)",
    .creator = cancelled("VORPR01"),
    .cleaned_fields = {field<&BankRecord::bank_name>, field<&BankRecord::bank_second_text>},
    .cleans_in = KeyBlocks::KEY_0,
};

using Module = FileAccessModule<BankFile, DECLARATION>;

}  // namespace
}  // namespace treasury

// The unnamed namespace keeps `Module` local, and `treasury::Module` still reaches it here.
TREASURY_PROGRAM(VORPA01, treasury::Module, 8)
