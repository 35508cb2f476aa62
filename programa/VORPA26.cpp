// VORPA26: the file-access module of the cards.
#include "COPYS/file_access/file_access_template.h"
#include "records/card_record.h"

namespace treasury {
namespace {

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa26",
    .key_0 = unique_key(20),
    .fixed_path = CardFile::FIXED_PATH,
    .creator = left_loaded("VORPR01"),
    .overrides_conflicts_in = KeyBlocks::ALL,
};

using Module = FileAccessModule<CardFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA26, treasury::Module, 17)
