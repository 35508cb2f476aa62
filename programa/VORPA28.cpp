// VORPA28: the file-access module of a current-account file with an 8-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key8File : FileAccessCall<Key8Record> {
  static constexpr const char* MODULE = "VORPA28";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa28",
    .key_0 = unique_key(8),
    .fixed_path = R"(\CtasCtes\VORPA28.Dat)",
    .creator = left_loaded("VORPR01"),
};

using Module = FileAccessModule<Key8File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA28, treasury::Module, 6)
