// VORPA14: the file-access module of a file that the operations module creates.
#include "COPYS/file_access/file_access_template.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

struct OperationsKey7File : FileAccessCall<OperationsKey7Record> {
  static constexpr const char* MODULE = "VORPA14";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa14",
    .key_0 = unique_key(7),
    .creator = cancelled("NALTR01"),
};

using Module = FileAccessModule<OperationsKey7File, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA14, treasury::Module, 6)
