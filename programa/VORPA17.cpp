// VORPA17: the file-access module of a work file with five indexed texts.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct FiveTextIndexFile
    : FileAccessCall<FiveTextIndexRecord, KeyBuffer<1, 47>, KeyBuffer<2, 47>, KeyBuffer<3, 47>,
                     KeyBuffer<4, 47>, KeyBuffer<5, 47>, KeyBuffer<6, 33>> {
  static constexpr const char* MODULE = "VORPA17";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa17",
    .key_0 = unique_key(23),
    .creator = cancelled("VORPR01"),
    .creation = Creation::IN_EVERY_MODE,
    .on_close = OnClose::DELETE_ON_REQUEST,
};

using Module = FileAccessModule<FiveTextIndexFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA17, treasury::Module, 12)
