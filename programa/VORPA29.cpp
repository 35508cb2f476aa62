// VORPA29: the file-access module of a parameter file with a 7-byte key.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct ParameterKey7File : FileAccessCall<ParameterKey7Record> {
  static constexpr const char* MODULE = "VORPA29";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa29",
    .key_0 = unique_key(7),
    .fixed_path = R"(\Parametr\VORPA29.Dat)",
    .creator = cancelled("VORPR01"),
};

using Module = FileAccessModule<ParameterKey7File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA29, treasury::Module, 6)
