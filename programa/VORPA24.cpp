// VORPA24: the file-access module of a catalogued file with two keys.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct TwoKey56File : FileAccessCall<TwoKey56Record, KeyBuffer<1, 57>> {
  static constexpr const char* MODULE = "VORPA24";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa24",
    .key_0 = unique_key(56),
    .creator = cancelled("VORPR01"),
    .creation = Creation::IN_EVERY_MODE,
    .overrides_conflicts_in = KeyBlocks::ALL,
    .on_close = OnClose::RETURN_STATUS,
};

using Module = FileAccessModule<TwoKey56File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA24, treasury::Module, 7)
