// VORPA35: the file-access module of a parameter file with a 56-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key56ParameterFile : FileAccessCall<Key56ParameterRecord> {
  static constexpr const char* MODULE = "VORPA35";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa35",
    .label = "Vorpa35",
    .key_0 = unique_key(56),
    .fixed_path = R"(\Parametr\Vorpa35.Dat)",
    .creator = cancelled("VORPR01"),
};

using Module = FileAccessModule<Key56ParameterFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA35, treasury::Module, 6)
