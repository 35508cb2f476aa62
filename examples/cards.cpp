// The export of new cards, a framed card file, and a query of the account's movements.
#include <fstream>

#include "examples/day.h"
#include "platform/file_handler.h"
#include "records/bank_movement_record.h"
#include "records/card_record.h"
#include "records/client_record.h"
#include "records/movement_query_record.h"

namespace treasury::example {

void export_cards(Host& host) {
  CommonArea& area = host.common_area();
  // The programs create no folder, and the delivery address is the installation's.
  for (const char* folder : {"keld/exportar", "keld/tarvendo/temp", "keld/tarvendo/settings"}) {
    std::filesystem::create_directories(host.path_of(folder));
  }
  std::ofstream{host.path_of("keld/tarvendo/settings/delivery_street.txt")} << "AV. GRAU 120\n";
  std::ofstream{host.path_of("keld/tarvendo/settings/delivery_city.txt")} << "VALLE VERDE\n";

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
  card.client_reference_1 = client.first_identifier.reference;
  card.card_group = "0001";
  card.field_69_76 = TODAY;
  card.card_status = CARD_STATUS_TO_EXPORT;
  host.store<CardFile>(card);

  Text<3> card_group_code = "001";
  Digits<12> reference_number = 4711;
  VORPT59A(&area, &card_group_code, &reference_number);
  host.done("VORPT59A", "exported a new card to keld/exportar/20240305_0001_Altas.Txt");

  std::ofstream{host.path_of("keld/tarvendo/temp/cards.txt")} << "3 9000000000000017 ROSA QUISPE\n";
  Text<84> header = "1 VALLE VERDE";
  Text<51> detail = "2 LOTE 1";
  Text<52> trailer = "4 TARJETAS 1";
  Text<42> input = R"(D:\keld\tarvendo\temp\cards.txt)";
  Text<45> output = R"(D:\keld\exportar\lote1.txt)";
  VORPT19A(&area, &header, &detail, &trailer, &input, &output);
  host.done("VORPT19A", "framed a card file as keld/exportar/lote1.txt");
}

void query_movements(Host& host) {
  CommonArea& area = host.common_area();
  BankMovementRecord deposit;
  deposit.company_code = area.company_code;
  deposit.bank_code = BANK_CODE;
  deposit.account_number = ACCOUNT_NUMBER;
  deposit.movement_date = TODAY;
  deposit.movement_kind = "3";
  deposit.document_number = "0000007001";
  deposit.debit_credit = MOVEMENT_DEBIT;
  deposit.amount = 25'000'00;
  deposit.reference_text = "DEPOSITO EN EFECTIVO";
  host.store<BankMovementFile>(deposit);

  // A query adds to the figures that it is given; these start at zero.
  Date day = TODAY;
  Digits<8> movement_count;
  QueryFileName name;
  PackedAmount balance;
  std::array<Digits<15>, 4> counts;
  std::array<PackedAmount, 8> totals;
  VORPT09A(&area, &deposit.bank_code, &deposit.account_number, &day, &day, &movement_count, &name,
           nullptr, &balance, &counts[0], &counts[1], &counts[2], &counts[3], &totals[0],
           &totals[1], &totals[2], &totals[3], &totals[4], &totals[5], &totals[6], &totals[7]);

  // The file is the caller's, who reads it through the file handler.
  IndexedFile<MovementQueryRecord, sizeof(QuerySequence)> file;
  host.expect(file.open_input(name).ok(), "the opening of the query's file");
  std::string kinds;
  Cents sum = 0;
  for (MovementQueryRecord record; file.read_next(record).ok();) {
    kinds += ' ' + std::string{record.kind_abbreviation};
    sum += record.query_amount.value();
  }
  host.expect(sum == balance.value(), "the query's balance");
  host.done("VORPT09A", "gathered the day's movements in " + std::string{name} + ':' + kinds);
}

}  // namespace treasury::example
