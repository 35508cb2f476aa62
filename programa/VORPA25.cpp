// VORPA25: the file-access module of a current-account file with a 7-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key7File : FileAccessCall<Key7Record> {
  static constexpr const char* MODULE = "VORPA25";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa25",
    .key_0 = unique_key(7),
    .fixed_path = R"(\CtasCtes\VORPA25.Dat)",
    .creator = left_loaded("VORPR01"),
};

using Module = FileAccessModule<Key7File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA25, treasury::Module, 6)
