// VORPA32: the file-access module of a parameter file with a 61-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key61File : FileAccessCall<Key61Record> {
  static constexpr const char* MODULE = "VORPA32";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa32",
    .label = "Vorpa32",
    .key_0 = unique_key(61),
    .fixed_path = R"(\Parametr\Vorpa32.Dat)",
    .creator = cancelled("VORPR01"),
};

using Module = FileAccessModule<Key61File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA32, treasury::Module, 6)
