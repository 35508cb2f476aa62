// VORPA23: the file-access module of a current-account work file with a 4-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key4File : FileAccessCall<Key4Record> {
  static constexpr const char* MODULE = "VORPA23";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa23",
    .key_0 = unique_key(4),
    .fixed_path = R"(\CtasCtes\VORPA23.Dat)",
    .creator = left_loaded("VORPR01"),
    .on_close = OnClose::DELETE_ON_REQUEST,
};

using Module = FileAccessModule<Key4File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA23, treasury::Module, 6)
