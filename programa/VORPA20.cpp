// VORPA20: the file-access module of a current-account file with a 14-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key14File : FileAccessCall<Key14Record> {
  static constexpr const char* MODULE = "VORPA20";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa20",
    .key_0 = unique_key(14),
    .fixed_path = R"(\CtasCtes\VORPA20.Dat)",
    .creator = left_loaded("VORPR01"),
};

using Module = FileAccessModule<Key14File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA20, treasury::Module, 6)
