// VORPA34: the file-access module of a parameter file with a 48-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key48File : FileAccessCall<Key48Record> {
  static constexpr const char* MODULE = "VORPA34";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa34",
    .label = "Vorpa34",
    .key_0 = unique_key(48),
    .fixed_path = R"(\Parametr\Vorpa34.Dat)",
    .creator = cancelled("VORPR01"),
};

using Module = FileAccessModule<Key48File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA34, treasury::Module, 6)
