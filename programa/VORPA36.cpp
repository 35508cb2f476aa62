// VORPA36: the file-access module of the parameter descriptions.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

// Sets up the shared template for a parameter file with two keys: key 0 of 8 bytes, which admits
// duplicates, and key 1 with a 34-byte buffer. The description is cleaned under the key 0 setting,
// and the module adds no code.
struct ParameterDescriptionFile : FileAccessCall<ParameterDescriptionRecord, KeyBuffer<1, 34>> {
  static constexpr const char* MODULE = "VORPA36";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa36",
    .label = "Vorpa36",
    .key_0 = key_with_duplicates(8),
    .fixed_path = R"(\Parametr\Vorpa36.Dat)",
    .creator = cancelled("VORPR01"),
    .cleaned_fields = {field<&ParameterDescriptionRecord::parameter_description>},
    .cleans_in = KeyBlocks::KEY_0,
};

using Module = FileAccessModule<ParameterDescriptionFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA36, treasury::Module, 7)
