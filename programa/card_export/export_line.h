// What a card's line in the new-card export says.
#pragma once

#include <optional>

#include "records/card_export_record.h"
#include "records/card_record.h"
#include "records/client_record.h"
#include "records/common_area.h"

namespace treasury {

/// The installation's five delivery settings, each blank unless it is set. Nothing when one of
/// them cannot be read.
std::optional<DeliveryAddress> read_delivery_address(const CommonArea& common_area);

/// The card's client, by its first reference or else by its second; a blank record when neither is
/// known. Nothing when the clients cannot be read.
std::optional<ClientRecord> find_client(CommonArea& common_area, const CardRecord& card);

CardExportRecord export_line_of(const CardRecord& card, const ClientRecord& client,
                                const DeliveryAddress& address);

}  // namespace treasury
