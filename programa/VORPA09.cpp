// VORPA09: the file-access module of the check deliveries.
#include "COPYS/file_access/file_access_template.h"
#include "records/check_delivery_record.h"

namespace treasury {
namespace {

// Supplies the shared template with a unique 53-byte key 0 and sets no fixed path. The setting
// cleans_in ties the cleaning of the two listed fields to the key 0 block.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa09",
    .key_0 = unique_key(53),
    .creator = cancelled("VORPR01"),
    .cleaned_fields = {field<&CheckDeliveryRecord::delivered_to>,
                       field<&CheckDeliveryRecord::identity_document>},
    .cleans_in = KeyBlocks::KEY_0,
};

using Module = FileAccessModule<CheckDeliveryFile, DECLARATION>;

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA09, treasury::Module, 8)
