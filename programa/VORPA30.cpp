// VORPA30: the file-access module of a current-account file with a 31-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key31File : FileAccessCall<Key31Record> {
  static constexpr const char* MODULE = "VORPA30";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa30",
    .key_0 = unique_key(31),
    .fixed_path = R"(\CtasCtes\VORPA30.Dat)",
    .creator = left_loaded("VORPR01"),
};

using Module = FileAccessModule<Key31File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA30, treasury::Module, 6)
