// VORPA21: the file-access module of a file with five indexed texts and a wide key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct FiveTextIndexWideFile
    : FileAccessCall<FiveTextIndexWideRecord, KeyBuffer<1, 46>, KeyBuffer<2, 46>, KeyBuffer<3, 46>,
                     KeyBuffer<4, 46>, KeyBuffer<5, 46>> {
  static constexpr const char* MODULE = "VORPA21";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa21",
    .key_0 = key_with_duplicates(79),
    .creator = cancelled("VORPR01"),
    .creation = Creation::IN_EVERY_MODE,
};

using Module = FileAccessModule<FiveTextIndexWideFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA21, treasury::Module, 11)
