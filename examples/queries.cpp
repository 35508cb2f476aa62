// The day's movements of the account, gathered from each of the two movement files.
#include <array>
#include <filesystem>
#include <string>

#include "day.h"
#include "platform/file_handler.h"
#include "records/bank_movement_record.h"
#include "records/movement_query_record.h"

namespace treasury::example {
namespace {

/// A query adds to the figures that it is given; these start at zero.
struct Answer {
  Digits<8> movement_count;
  QueryFileName file_name;
  PackedAmount balance;
  std::array<Digits<15>, 4> counts;
  std::array<PackedAmount, 8> totals;
};

template <class File>
void store_deposit(Host& host) {
  auto deposit = of_the_account<typename File::Record>(host);
  deposit.movement_date = TODAY;
  deposit.movement_kind = "3";
  deposit.document_number = "0000000415";
  deposit.debit_credit = MOVEMENT_DEBIT;
  deposit.amount = 25'000'00;
  deposit.reference_text = "DEPOSITO EN EFECTIVO";
  host.store<File>(deposit);
}

/// Where the query's file lies in the day's folder: the program names it on drive D, in the
/// temporary folder of the suite's treasury.
std::string in_the_folder(const QueryFileName& name) {
  const std::string_view full = name.trimmed();
  return "KELD/TARVENDO/TEMP/" + std::string{full.substr(full.rfind('\\') + 1)};
}

/// The file is the caller's, who reads it through the file handler.
template <class Record>
void read_back(Host& host, std::string_view program, const Answer& answer) {
  IndexedFile<Record, sizeof(QuerySequence)> file;
  host.expect(file.open_input(answer.file_name).ok(), "the opening of the query's file");
  std::string kinds;
  Cents sum = 0;
  for (Record record; file.read_next(record).ok();) {
    kinds += ' ' + std::string{record.kind_abbreviation};
    sum += record.query_amount.value();
  }
  host.expect(sum == answer.balance.value(), "the query's balance");
  const std::string path = in_the_folder(answer.file_name);
  host.expect(std::filesystem::exists(host.path_of(path)), "the query's file in its folder");
  host.done(program, "gathered movements in " + path + ':' + kinds);
}

}  // namespace

void query_movements(Host& host) {
  store_deposit<BankMovementFile>(host);
  store_deposit<SecondBankMovementFile>(host);
  Text<3> bank = BANK_CODE;
  Text<20> account = ACCOUNT_NUMBER;
  Date day = TODAY;
  Answer answer;
  auto& [count, name, balance, counts, totals] = answer;

  VORPT09A(&host.common_area(), &bank, &account, &day, &day, &count, &name, nullptr, &balance,
           &counts[0], &counts[1], &counts[2], &counts[3], &totals[0], &totals[1], &totals[2],
           &totals[3], &totals[4], &totals[5], &totals[6], &totals[7]);
  read_back<MovementQueryRecord>(host, "VORPT09A", answer);

  answer = {};
  VORPT66A(&host.common_area(), &bank, &account, &day, &count, &name, nullptr, &balance, &counts[0],
           &counts[1], &counts[2], &counts[3], &totals[0], &totals[1], &totals[2], &totals[3],
           &totals[4], &totals[5], &totals[6], &totals[7]);
  read_back<SecondMovementQueryRecord>(host, "VORPT66A", answer);
}

}  // namespace treasury::example
