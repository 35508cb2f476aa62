// VORPA33: the file-access module of a parameter file with a 69-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key69File : FileAccessCall<Key69Record> {
  static constexpr const char* MODULE = "VORPA33";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa33",
    .label = "Vorpa33",
    .key_0 = unique_key(69),
    .fixed_path = R"(\Parametr\Vorpa33.Dat)",
    .creator = cancelled("VORPR01"),
};

using Module = FileAccessModule<Key69File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA33, treasury::Module, 6)
