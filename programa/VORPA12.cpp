// VORPA12: the file-access module of a catalogued file with a 37-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key37File : FileAccessCall<Key37Record> {
  static constexpr const char* MODULE = "VORPA12";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa12",
    .key_0 = unique_key(37),
    .creator = cancelled("VORPR01"),
};

using Module = FileAccessModule<Key37File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA12, treasury::Module, 6)
