// VORPA22: the file-access module of a catalogued work file with a 46-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct Key46File : FileAccessCall<Key46Record> {
  static constexpr const char* MODULE = "VORPA22";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa22",
    .key_0 = unique_key(46),
    .creator = cancelled("VORPR01"),
    .creation = Creation::IN_EVERY_MODE,
    .on_close = OnClose::DELETE_ON_REQUEST,
};

using Module = FileAccessModule<Key46File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA22, treasury::Module, 6)
