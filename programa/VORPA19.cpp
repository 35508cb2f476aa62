// VORPA19: the file-access module of a current-account file with a 27-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key27File : FileAccessCall<Key27Record> {
  static constexpr const char* MODULE = "VORPA19";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa19",
    .key_0 = unique_key(27),
    .fixed_path = R"(\CtasCtes\VORPA19.Dat)",
    .creator = left_loaded("VORPR01"),
};

using Module = FileAccessModule<Key27File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA19, treasury::Module, 6)
