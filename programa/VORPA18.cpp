// VORPA18: the file-access module of a catalogued file with a 53-byte key and a text.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key53TextFile : FileAccessCall<Key53TextRecord> {
  static constexpr const char* MODULE = "VORPA18";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa18",
    .key_0 = unique_key(53),
    .creator = left_loaded("VORPR01"),
    .cleaned_fields = {field<&Key53TextRecord::text>},
};

using Module = FileAccessModule<Key53TextFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA18, treasury::Module, 6)
