// The export of new cards, and a framed card file.
#include <fstream>

#include "day.h"
#include "records/card_record.h"
#include "records/client_record.h"

namespace treasury::example {

// The settings, the client and the card must all be on file before VORPT59A runs.
void export_cards(Host& host) {
  CommonArea& area = host.common_area();
  // The delivery address is the installation's.
  std::ofstream{host.path_of("KELD/TARVENDO/SETTINGS/delivery_street.txt")} << "AV. GRAU 120\n";
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // module reads it.
  std::ofstream{host.path_of("KELD/TARVENDO/SETTINGS/delivery_city.txt")} << "VALLE VERDE\n";

  ClientRecord client;
  client.company_code = area.company_code;
  client.client_code = "00000590";
  client.given_names = "ROSA";
  client.first_surname = "QUISPE";
  client.second_surname = "MAMANI";
  client.first_identifier = {area.company_code, "41829035"};
  host.store<ClientFile>(client);

  CardRecord card;
  card.company_code = area.company_code;
  card.card_number = "9000000000000017";
  // Ties the card to its client by the identifier's reference, 41829035, and not by the client
  // code, 00000590.
  card.client_reference_1 = client.first_identifier.reference;
  card.card_group = "0001";
  card.field_69_76 = TODAY;
  card.card_status = CARD_STATUS_TO_EXPORT;
  host.store<CardFile>(card);

  Text<3> card_group_code = "001";
  Digits<12> reference_number = 4711;
  VORPT59A(&area, &card_group_code, &reference_number);
  host.done("VORPT59A", "exported a new card to KELD/EXPORTAR/20240305_0001_Altas.Txt");

  // The same file is named to the module below as a path on drive D in lower case, so the two
  // names must be changed together.
  std::ofstream{host.path_of("KELD/TARVENDO/TEMP/cards.txt")} << "3 9000000000000017 ROSA QUISPE\n";
  // These lines, which begin with 1, 2 and 4, frame the card line that begins with 3.
  Text<84> header = "1 VALLE VERDE";
  Text<51> detail = "2 LOTE 1";
  Text<52> trailer = "4 TARJETAS 1";
  Text<42> input = R"(D:\keld\tarvendo\temp\cards.txt)";
  Text<45> output = R"(D:\keld\exportar\lote1.txt)";
  VORPT19A(&area, &header, &detail, &trailer, &input, &output);
  host.done("VORPT19A", "framed a card file as KELD/EXPORTAR/lote1.txt");
}

}  // namespace treasury::example
