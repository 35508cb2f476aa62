// VORPT09A and VORPT66A: the query's file, and the figures that must agree with it.
#include <array>

#include "platform/file_handler.h"
#include "platform/transaction.h"
#include "records/bank_movement_record.h"
#include "records/catalogue_record.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Numbers = std::vector<std::int64_t>;

// The path ends in a backslash, so the tests append a file name to it directly.
const std::string FOLDER = R"(D:\keld\tarvendo\temp\)";
const std::string ACCOUNT = "12345678901234567890";

// The amount also serves as the document number, so movements built with different amounts differ
// in their number too. The record type is a parameter because the second file has a record type of
// its own.
template <class Record = BankMovementRecord>
Record movement(Date date, const char* kind, const char* debit_credit, Cents amount) {
  Record record;
  record.company_code = "0001";
  record.bank_code = "002";
  record.account_number = ACCOUNT;
  record.movement_date = date;
  record.movement_kind = kind;
  record.document_number = Digits<10>{amount};
  record.debit_credit = debit_credit;
  record.amount = amount;
  return record;
}

/// The parameters of a query of March 2024.
struct Query {
  Text<3> bank = "002";
  Text<20> account = ACCOUNT;
  Date from = "20240301";
  Date limit = "20240331";
  Text<8> count;
  Text<42> name;
  // The figures from here on are both input and output: the programs add to what they find. A
  // fresh Query starts them at zero, while a second run on the same object adds to the first. The
  // count and the name above are replaced by each run.
  PackedAmount balance;
  std::array<Digits<15>, 4> counts;
  std::array<PackedAmount, 8> totals;

  // Returns the object itself, so that a temporary can be run and copied in one statement, as in
  // `const Query first = Query{}.run(common_area)`. Binding that result to a reference instead
  // would leave it dangling.
  Query& run(CommonArea& area) {
    VORPT09A(&area, &bank, &account, &from, &limit, &count, &name, nullptr, &balance, &counts[0],
             &counts[1], &counts[2], &counts[3], &totals[0], &totals[1], &totals[2], &totals[3],
             &totals[4], &totals[5], &totals[6], &totals[7]);
    return *this;
  }

  // This program takes no limit, so movements later than `limit` are found as well.
  Query& run_on_second_file(CommonArea& area) {
    VORPT66A(&area, &bank, &account, &from, &count, &name, nullptr, &balance, &counts[0],
             &counts[1], &counts[2], &counts[3], &totals[0], &totals[1], &totals[2], &totals[3],
             &totals[4], &totals[5], &totals[6], &totals[7]);
    return *this;
  }

  /// The balance, the counts and the totals, in the order of the parameters.
  Numbers figures() const {
    Numbers numbers{balance.value()};
    for (const auto& number : counts) numbers.push_back(number.value());
    for (const auto& number : totals) numbers.push_back(number.value());
    return numbers;
  }

  /// A stretch of each record of the file.
  template <std::size_t LENGTH = 172>
  Strings rows(std::size_t position = 1, std::size_t length = LENGTH) const {
    // LENGTH has to be the record length of the file that was written: 172 for VORPT09A, 180 for
    // VORPT66A. The first 15 characters are the key.
    IndexedFile<Text<LENGTH>, 15> file;
    // An EXPECT and not an ASSERT, since an ASSERT can only return from a function without a
    // result.
    EXPECT_TRUE(file.open_input(name).ok());
    Strings texts;
    for (Text<LENGTH> row; file.read_next(row).ok();) {
      texts.emplace_back(row.part(position, length));
    }
    return texts;
  }
};

class MovementQuery : public TreasuryTest {
 protected:
  MovementQuery() { make_folder(FOLDER); }

  // Stores checks with the amounts 1 to `count`, all debits of 5 March 2024, so three of them give
  // a balance of -6. At least one is needed, because the last check is taken from the list without
  // a test for an empty one.
  void store_checks(int count) {
    std::vector<BankMovementRecord> checks;
    for (int i = 1; i <= count; ++i) checks.push_back(movement("20240305", "1", "2", i));
    FileModule<BankMovementFile> file{common_area, OPEN_MODE_NORMAL};
    // This first insert goes before the transaction begins; the remaining checks then go in
    // together inside it.
    ASSERT_EQ(file.insert(checks.back()), BTR_STATUS_SUCCESS);  // creates the file
    checks.pop_back();
    Transaction transaction{common_area};
    ASSERT_TRUE(transaction.begin());
    for (auto& check : checks) ASSERT_EQ(file.insert(check), BTR_STATUS_SUCCESS);
    ASSERT_TRUE(transaction.end_transaction());
    file.close();
  }
};

TEST_F(MovementQuery, EachProgramWritesItsOwnFilesMovementsByteForByte) {
  // Every position from 76 on holds a letter of its own, so a field out of place shows.
  Text<334> stored = text_of(movement("20240305", "4", "2", 123456)).substr(0, 75);
  stored.put(47, "EXTENSION-OF-TWENTY.");
  for (std::size_t at = 76; at <= 334; ++at) {
    stored.put(at, std::string(1, static_cast<char>('A' + at % 26)));
  }
  store<BankMovementFile>({from_text<BankMovementRecord>(stored)});
  // The second file gets another date, so a program that read the wrong file would show it. The
  // date is also far past the limit of March 2024, and the query of the second file must still
  // find it.
  stored.put(28, "20991231");
  store<SecondBankMovementFile>({from_text<SecondBankMovementRecord>(stored)});

  using namespace std::string_view_literals;
  // The part of the row after the sequence number and the date, 149 characters in all: 33 + 30 +
  // 50 + 4 + 8 + 24. The eight bytes are the amount in packed decimal, 123456 with the sign nibble
  // D for negative, as the movement is a debit. The suffix sv keeps the zero bytes, at which a
  // plain literal would end.
  const std::string rest{Text<149>::joined(
      {"COM0000123456EXTENSION-OF-TWENTY.", stored.part(126, 30), stored.part(76, 50),
       stored.part(156, 4), "\0\0\0\0\x01\x23\x45\x6D"sv, stored.part(226, 24)})};
  CallLog log{"VORPA02", "VORPA03", "VORPA08"};

  const Query first = Query{}.run(common_area);
  EXPECT_THAT(first.rows(), ElementsAre("00000000000000105032024" + rest));
  EXPECT_EQ(first.name, FOLDER + "0000004209073025.Dat");
  EXPECT_THAT(log.take(), ElementsAre("VORPA03 9", "VORPA03 6", "VORPA02 1", "VORPA03 1"));
  EXPECT_EQ(common_area.current_program_id, "VORPT09A");
  EXPECT_EQ(audit_log().back().program_name, "vorpt09a");

  const Query second = Query{}.run_on_second_file(common_area);
  // The row of the second file has the same layout with eight more characters at its end, hence
  // 180.
  EXPECT_THAT(second.rows<180>(),
              ElementsAre("00000000000000131122099" + rest + std::string{stored.part(258, 8)}));
  EXPECT_THAT(log.take(), ElementsAre("VORPA08 9", "VORPA08 6", "VORPA02 1", "VORPA08 1"));
  EXPECT_EQ(common_area.current_program_id, "Vorpt66A");
  EXPECT_EQ(audit_log().back().program_name, "Vorpt66a");
}

TEST_F(MovementQuery, CountsAndTotalsByKindOnTopOfWhatTheCallerPasses) {
  // The amounts are powers of two, so each total tells which movements it holds.
  const auto store_kinds = [&]<class File>(File) {
    std::vector<typename File::Record> movements;
    Cents amount = 1;
    // The first character is the kind and the second is the debit or credit code, which is blank
    // for the third movement.
    for (const std::string_view codes :
         {"11", "12", "1 ", "21", "31", "32", "41", "42", "52", "61", "71", "72"}) {
      auto& added =
          movements.emplace_back(movement<typename File::Record>("20240305", "", "", amount));
      added.movement_kind = codes.substr(0, 1);
      added.debit_credit = codes.substr(1);
      amount *= 2;
    }
    store<File>(movements);
  };
  store_kinds(BankMovementFile{});
  store_kinds(SecondBankMovementFile{});
  // Only the code "2" subtracts; the blank one adds its 4. The sum is -837.
  const Cents balance = 1 - 2 + 4 + 8 + 16 - 32 + 64 - 128 - 256 + 512 + 1024 - 2048;
  // After the balance come four counts, four debit totals and four credit totals, and the last of
  // each four is the sum of the three before it: 2 + 3 + 4 = 9 and 16 + 1 + 64 = 81. Some
  // movements change the balance and are in no total, such as those of 4, 256 and 1024.
  Numbers figures{balance, 2, 3, 4, 9, -32, -2, -128 - 2048, -32 - 2 - 128 - 2048, 16, 1, 64, 81};

  Query query;
  EXPECT_EQ(query.run(common_area).figures(), figures);
  EXPECT_THAT(query.rows(24, 3), ElementsAre("CHE", "CHE", "CHE", "TEL", "EFE", "EFE", "COM", "COM",
                                             "REI", "   ", "IDE", "IDE"));
  // Both files hold the same movements and the same Query is run again, so every figure doubles.
  // The count of rows stays at 12, because it is replaced and not added to.
  for (auto& figure : figures) figure *= 2;
  EXPECT_EQ(query.run_on_second_file(common_area).figures(), figures);
  EXPECT_EQ(query.count, "00000012");
}

TEST_F(MovementQuery, TakesTheAccountsMovementsWithAnAmountBetweenBothDates) {
  // Differs from the queried account in the last digit only and lies between the dates, so taking
  // it would raise the balance from 6 to 38.
  auto of_next_account = movement("20240310", "1", "1", 32);
  of_next_account.account_number = "12345678901234567891";
  store<BankMovementFile>({movement("20240229", "1", "1", 1), movement("20240301", "1", "1", 2),
                           movement("20240302", "1", "1", 0), movement("20240331", "7", "1", 4),
                           movement("20240401", "1", "1", 8), of_next_account});
  const Query query = Query{}.run(common_area);
  EXPECT_THAT(query.rows(16, 8), ElementsAre("01032024", "31032024"));
  EXPECT_EQ(query.count, "00000002");
  // 2 + 4: the movements on the first and the last day are both in, and the one without an amount
  // is left out.
  EXPECT_EQ(query.balance.value(), 6);
}

TEST_F(MovementQuery, WithoutMovementsThereIsANameAndNoFile) {
  store_checks(1);
  Query of_other_bank;
  of_other_bank.bank = "001";
  of_other_bank.run(common_area);
  EXPECT_EQ(of_other_bank.count, "00000000");
  EXPECT_EQ(of_other_bank.name, FOLDER + "0000004209073025.Dat");
  // With parentheses this is thirteen zeros; with braces it would be the single number 13.
  EXPECT_EQ(of_other_bank.figures(), Numbers(13));

  common_area.company_code = "0000";
  EXPECT_EQ(Query{}.run(common_area).count, "00000000");
  EXPECT_THAT(files_in(FOLDER), IsEmpty());

  common_area.data_drive = "";
  EXPECT_EQ(Query{}.run(common_area).name, R"(\keld\tarvendo\temp\0000004209073025.Dat)");
}

TEST_F(MovementQuery, NamesTheFileAfterTheDigitsOfTheUserNumber) {
  store_checks(1);
  // None of the dots, the backslashes or the letter may reach the name, or the file could land
  // outside the folder.
  common_area.user_number = std::string_view{R"(..\..\x)"};
  const Query query = Query{}.run(common_area);
  EXPECT_EQ(query.name, FOLDER + "0000008009073025.Dat");
  EXPECT_THAT(files_in(FOLDER), ElementsAre("0000008009073025.Dat"));
}

TEST_F(MovementQuery, EachQueryKeepsItsFileAndTheSequenceRunsOnUntilACancel) {
  store_checks(2);
  const Query first = Query{}.run(common_area);
  const Query second = Query{}.run(common_area);
  // The cancel starts the sequence again at 1. The name still moves on to 27, since the files of
  // the first two queries are there.
  rt_cancel("VORPT09A");
  const Query third = Query{}.run(common_area);

  EXPECT_THAT(files_in(FOLDER),
              ElementsAre("0000004209073025.Dat", "0000004209073026.Dat", "0000004209073027.Dat"));
  EXPECT_THAT(first.rows(14, 2), ElementsAre("01", "02"));
  EXPECT_THAT(second.rows(14, 2), ElementsAre("03", "04"));
  EXPECT_THAT(third.rows(14, 2), ElementsAre("01", "02"));
}

// Another query's file may have the name, and would be replaced by a file opened for output. An
// existence test that answers anything but "00" leaves it to the file handler to find the name
// free.
TEST_F(MovementQuery, NeverTakesANameThatTheFileHandlerCannotTellFree) {
  store_checks(2);
  const Query first = Query{}.run(common_area);
  const Strings first_rows = first.rows();
  const Interceptor exist{"EXIST", [](Call& call) { call.at<CallResult>(1) = "99"; }};
  for (const std::string_view opening : {"", "37"}) {
    SCOPED_TRACE(opening);
    // The faults live only inside this lambda. The calls of `rows` below open files for input
    // themselves and would fail with "37" too.
    const Query second = [&] {
      const FileHandlerFaults faults{[&](unsigned operation, std::string_view) {
        return operation == RT_FILE_OPEN_INPUT ? opening : "";
      }};
      return Query{}.run(common_area);
    }();

    if (opening.empty()) {
      EXPECT_EQ(second.name, FOLDER + "0000004209073026.Dat");
      EXPECT_EQ(second.rows().size(), 2U);
      // Leaves only the first file for the next round, which expects exactly that one.
      std::filesystem::remove(path_of(second.name.trimmed()));
    } else {
      EXPECT_TRUE(second.name.is_blank());
      EXPECT_THAT(take_reports(), ElementsAre(testing::StartsWith("MOVIMIEN 0 ")));  // the open
    }
    EXPECT_THAT(files_in(FOLDER), ElementsAre("0000004209073025.Dat"));
    EXPECT_EQ(first.rows(), first_rows);
  }
}

TEST_F(MovementQuery, TheMovementAfterTheThousandthRaisesAMessageAndIsInNoFigure) {
  store_checks(1000);
  Strings messages;
  Interceptor message{"GUMBR53", [&](Call&) { messages.emplace_back(common_area.message_number); },
                      [&] { messages.emplace_back("cancel"); }};
  // The sum of 1 to 1000 is 1000 * 1001 / 2 = 500500, negative because checks are debits.
  const Numbers figures{-500'500, 0, 1000, 0, 1000, 0, -500'500, 0, -500'500, 0, 0, 0, 0};
  EXPECT_EQ(Query{}.run(common_area).figures(), figures);
  EXPECT_THAT(messages, IsEmpty());

  // Two movements past the thousandth, so that the single message expected below also shows that
  // it is not raised again for the second.
  store<BankMovementFile>({movement("20240306", "3", "1", 5), movement("20240307", "3", "1", 5)});
  const Query query = Query{}.run(common_area);
  EXPECT_THAT(messages, ElementsAre("000003151", "cancel"));
  EXPECT_EQ(query.figures(), figures);
  EXPECT_EQ(query.count, "00001000");
  EXPECT_EQ(query.rows().size(), 1000U);
}

TEST_F(MovementQuery, AFailureOfTheFileIsReportedAndEndsTheReading) {
  store_checks(3);
  struct Case {
    int failing_call;  ///< Of the test that the name is free, the open, three writes and the close.
    std::string report;
    std::int64_t written;
    Cents balance;
  };
  // The fourth call is the second write, so one movement is written and the balance is -1. The
  // sixth is the close, by which time all three are written: -1 - 2 - 3 = -6.
  for (const Case& c : std::vector<Case>{
           {2, "MOVIMIEN 0 34", 0, 0}, {4, "MOVIMIEN 2 34", 1, -1}, {6, "MOVIMIEN 1 34", 3, -6}}) {
    SCOPED_TRACE(c.report);
    int calls = 0;
    // Only the one call fails. The count runs on past it, so the reading of the rows below, still
    // under these faults, is not disturbed.
    FileHandlerFaults faults{
        [&](unsigned, std::string_view) { return ++calls == c.failing_call ? "34" : ""; }};
    const Query query = Query{}.run(common_area);
    EXPECT_THAT(take_reports(), ElementsAre(c.report));
    EXPECT_EQ(query.count, Digits<8>{c.written});
    EXPECT_EQ(query.figures(), (Numbers{c.balance, 0, c.written, 0, c.written, 0, c.balance, 0,
                                        c.balance, 0, 0, 0, 0}));
    // Where the open fails there is no file to read, so the existence is tested first.
    EXPECT_EQ(exists(query.name) ? std::ssize(query.rows()) : 0, c.written);
  }
}

}  // namespace
}  // namespace treasury::test
