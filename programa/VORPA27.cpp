// VORPA27: the file-access module of the card export's control records.
#include "COPYS/file_access/file_access_template.h"
#include "records/card_export_control_record.h"

namespace treasury {
namespace {

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa27",
    .key_0 = unique_key(16),
    .fixed_path = CardExportControlFile::FIXED_PATH,
    .creator = left_loaded("VORPR01"),
};

using Module = FileAccessModule<CardExportControlFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA27, treasury::Module, 6)
