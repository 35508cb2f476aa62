// The delivery address, the client and the client's name of an exported card.
#include "programa/card_export/export_line.h"

#include <string>

#include "platform/file_handler.h"
#include "platform/file_module.h"
#include "platform/settings.h"

namespace treasury {
namespace {

/// A setting's value is its first line.
template <std::size_t N>
bool read_into(Text<N>& field, const CommonArea& common_area, std::string_view setting) {
  const auto lines = read_setting(common_area, setting);
  if (lines && !lines->empty()) field = lines->front();
  return lines.has_value();
}

/// The client is not there, or there is no client file: an installation without one knows no
/// client.
bool shows_no_client(Status status) {
  return status == BTR_STATUS_KEY_NOT_FOUND || status == BTR_STATUS_FILE_NOT_OPEN;
}

/// The part with its separator, and no gap wider than two blanks. A part that fills its field
/// leaves no room for the separator. Its line breaks count as the blanks that the line will hold.
std::string name_part(Text<40> part, std::string_view separator) {
  blank_line_breaks(part);
  if (part.is_blank()) return {};
  const auto separated = Text<40>::joined({part.trimmed(), separator});
  std::string text;
  for (const char c : separated.trimmed()) {
    if (c != ' ' || !text.ends_with("  ")) text += c;
  }
  return text;
}

std::string compose_client_name(const ClientRecord& client) {
  return name_part(client.given_names, ",") + name_part(client.first_surname, "/") +
         name_part(client.second_surname, "");
}

}  // namespace

std::optional<DeliveryAddress> read_delivery_address(const CommonArea& common_area) {
  DeliveryAddress address;
  if (read_into(address.delivery_street, common_area, "delivery_street") &&
      read_into(address.delivery_colony, common_area, "delivery_colony") &&
      read_into(address.delivery_postal_code, common_area, "delivery_postal_code") &&
      read_into(address.delivery_city, common_area, "delivery_city") &&
      read_into(address.delivery_state_code, common_area, "delivery_state_code")) {
    return address;
  }
  return std::nullopt;
}

std::optional<ClientRecord> find_client(CommonArea& common_area, const CardRecord& card) {
  FileModule<ClientFile> clients{common_area};
  auto client = blank<ClientRecord>();
  client.first_identifier = {card.company_code, card.client_reference_1};
  Status status = clients.request(BTR_GET_EQUAL, client, CLIENT_FIRST_IDENTIFIER_KEY);
  if (shows_no_client(status)) {
    client.second_identifier = {card.company_code, card.client_reference_2};
    status = clients.request(BTR_GET_EQUAL, client, CLIENT_SECOND_IDENTIFIER_KEY);
  }
  if (shows_no_client(status)) return blank<ClientRecord>();
  if (status != BTR_STATUS_SUCCESS) return std::nullopt;
  return client;
}

CardExportRecord export_line_of(const CardRecord& card, const ClientRecord& client,
                                const DeliveryAddress& address) {
  CardExportRecord line;
  line.client_name = compose_client_name(client);
  line.client_export_text = client.export_text;
  line.delivery_address = address;
  line.card_number = card.card_number;
  return line;
}

}  // namespace treasury
