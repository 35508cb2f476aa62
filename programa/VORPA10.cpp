// VORPA10: the file-access module of a table of codes and descriptions.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct CodeDescriptionFile : FileAccessCall<CodeDescriptionRecord, KeyBuffer<1, 34>> {
  static constexpr const char* MODULE = "VORPA10";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa10",
    .key_0 = unique_key(11),
    .creator = left_loaded("VORPR01"),
    .creation = Creation::ANEW_WHEN_ACCELERATED,
    .cleaned_fields = {field<&CodeDescriptionRecord::text>},
};

using Module = FileAccessModule<CodeDescriptionFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA10, treasury::Module, 7)
