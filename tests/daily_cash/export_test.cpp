// The movement export: its lines byte for byte, their completions, and its failures.
#include <filesystem>

#include "records/catalogue_record.h"
#include "records/foreign_exchange_record.h"
#include "records/loan_reference_record.h"
#include "records/savings_document_record.h"
#include "records/savings_movement_record.h"
#include "tests/daily_cash/daily_cash_fixture.h"
#include "tests/support/kill_points.h"

namespace treasury::test {
namespace {

constexpr std::string_view EXPORT_FILE = R"(D:\2024030120240331CON.000)";
constexpr std::string_view ZERO = "000000000000000";

std::string high_values(std::size_t count) {
  return std::string(count, '\xFF');
}

class MovementExport : public DailyCashTest {
 protected:
  MovementExport() {
    date_from = "20240301";
    date_to = "20240331";
    export_flag = "S";
  }

  /// Positions `first` to `last` of each line.
  static Strings exported(std::size_t first, std::size_t last) {
    const std::string bytes = read_file(EXPORT_FILE);
    Strings fields;
    for (std::size_t line = 0; line < bytes.size(); line += 309) {
      fields.push_back(bytes.substr(line + first - 1, last + 1 - first));
    }
    return fields;
  }

  /// The names in the drive's root, where the export and its working file lie.
  static Strings files_in_root() {
    Strings names;
    for (const auto& entry :
         std::filesystem::directory_iterator{path_of(EXPORT_FILE).parent_path()}) {
      names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }

  static CashMovementRecord with_reference(CashMovementRecord record, const char* reference) {
    record.operation_reference = reference;
    return record;
  }
};

TEST_F(MovementExport, LinesByteForByte) {
  auto full = movement("005/96", {12'34, 1'00, 2'00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -10'05});
  full.income_expense = "2";
  full.counterpart_module = "004";
  full.concept_code_2 = "0007";
  full.auxiliary_text_1 = "PRIMERO1";
  full.auxiliary_text_2 = "SEGUNDO2";
  full.check_number = "0000004455";
  full.reference_number = 123456789;
  auto bare = movement("002/01", {30'00, 20'00});
  bare.movement_description = "";
  bare.account_number = "";
  bare.check_number = "";
  bare.reference_number = 77;
  office = "001";
  report_of({full, bare});

  // clang-format off
  EXPECT_EQ(read_file(EXPORT_FILE),
            text_with({{1, "0001" "001" "20240305" "00000011" "000" "1" "001" "0654321" "0000"},
                       {42, "2304900078" "005" "00000123" "7"},
                       {72, "000101" "0010" "002" "01" "3"}, {96, high_values(25)}, {121, "002"},
                       {144, high_values(10)}, {154, "0000"}, {158, ZERO}, {173, "000000000005000"},
                       {188, ZERO}, {203, ZERO}, {228, high_values(15)}, {243, "00000077"},
                       {251, high_values(51)}, {302, "000000"}}) + "\r\n" +
            text_with({{1, "0001" "001" "20240305" "00000011" "000" "2" "004" "0654321" "0007"},
                       {42, "2304900078" "005" "00000123" "7" "SEGUNDO2"},
                       {72, "000101" "0010" "005" "96" "3" "PRIMERO1" "GLOSA"},
                       {121, "002" "19100428170551234567" "0000004455" "0000"},
                       {158, "000000000001234"}, {173, "00000000000070u"}, {188, ZERO}, {203, ZERO},
                       {228, high_values(15)}, {243, "23456789"}, {251, high_values(50)},
                       {301, "0" "456789"}}) + "\r\n");
  // clang-format on
}

TEST_F(MovementExport, LeavesOutSomeMovementsAndCreatesNoEmptyFile) {
  auto by_check = movement("003/18");
  by_check.payment_form = "1";
  report_of({by_check, movement("008/01"), movement("001/01")});
  EXPECT_FALSE(exists(EXPORT_FILE));

  export_flag = "s";
  report_of({by_check, movement("003/18")});
  EXPECT_FALSE(exists(EXPORT_FILE));

  export_flag = "S";
  report();
  EXPECT_EQ(exported(82, 87), Strings{"003183"});
  report_of({movement("002/01")});
  EXPECT_EQ(exported(82, 87), Strings{"002013"});
}

TEST_F(MovementExport, CompletesASavingsMovement) {
  const auto on_file = [](const char* date, const char* reference, const char* number) {
    return record_with<SavingsMovementFile>({{1, "000100500100000001237"},
                                             {22, date},
                                             {30, "0000000100500"},
                                             {44, "07"},
                                             {52, reference},
                                             {91, "LIBRETA 15 CHAR"},
                                             {114, number}});
  };
  store<SavingsMovementFile>(
      {on_file("20240304", "000102", "00000001"), on_file("20240305", "000100", "00000002"),
       on_file("20240305", "000101", "00004321"), on_file("20240306", "000102", "00000003")});
  store<SavingsDocumentFile>(
      {record_with<SavingsDocumentFile>({{1, "0001005001000000012370000000777031"}})});
  auto by_document = with_reference(movement("003/20"), "000102");
  by_document.check_number = "0000000777";
  auto long_client = movement("003/20");
  long_client.client_code = "10000123";
  report_of({movement("003/01"), long_client, by_document});

  const std::string not_found = std::string(10, ' ') + high_values(15);
  EXPECT_EQ(exported(218, 242), (Strings{"    4321 7LIBRETA 15 CHAR", not_found, not_found}));
  EXPECT_EQ(exported(154, 157), (Strings{"0000", "0025", "0031"}));
}

TEST_F(MovementExport, CompletesALoanMovement) {
  constexpr std::string_view LOAN = "0001000001236543212304900078";
  const auto on_file = [&](const char* date, const char* reference, const char* number) {
    return record_with<LoanMovementFile>(
        {{1, LOAN}, {29, date}, {37, "00001"}, {42, reference}, {110, number}});
  };
  const auto link = [&](const char* date, const char* reference, const char* related) {
    return record_with<LoanReferenceFile>({{1, LOAN}, {29, date}, {45, related}, {59, reference}});
  };
  store<LoanMovementFile>({on_file("20240305", "000101", "00000012"),
                           on_file("20240305", "000102", "00000013"),
                           on_file("20240306", "000103", "00000014")});
  store<LoanReferenceFile>({link("20240305", "000101", "000055"),
                            link("20240305", "000102", "000066"),
                            link("20240306", "000103", "000077")});
  const std::vector<Cents> amounts{1, 2, 4, 8, 16, 32, 64};
  auto long_loan = movement("004/13");
  long_loan.loan_key_text = "1654321";
  report_of({movement("004/05", amounts), long_loan,
             with_reference(movement("004/13", amounts), "000102"),
             with_reference(movement("004/13"), "000103")});

  EXPECT_EQ(exported(218, 225), (Strings{"      12", "        ", "      13", "        "}));
  EXPECT_EQ(exported(302, 307), (Strings{"000000", "000000", "000066", "000000"}));
  EXPECT_EQ(exported(158, 202).at(0), "000000000000065000000000000002000000000000004");
  EXPECT_EQ(exported(158, 202).at(2), "000000000000065000000000000062000000000000000");
}

TEST_F(MovementExport, CompletesAForeignExchangeMovement) {
  const auto on_file = [](const char* key, const char* reference) {
    return record_with<ForeignExchangeFile>({{1, key},
                                             {30, text_of(PackedAmount{3'725})},
                                             {38, "V"},
                                             {47, "014455667788TURISMO ANDINO"},
                                             {123, reference}});
  };
  store<ForeignExchangeFile>(
      {on_file("000120240305840000001", "000100"), on_file("000120240305840000002", "000101"),
       on_file("000120240305978000001", "000102"), on_file("000120240306840000001", "000102")});
  auto found = movement("008/01");
  auto missing = with_reference(movement("008/05"), "000102");
  found.currency_code = missing.currency_code = "840";
  found.reference_number = missing.reference_number = 1234567;
  report_of({found, missing});

  EXPECT_EQ(exported(203, 217), (Strings{"000000000037250", std::string{ZERO}}));
  EXPECT_EQ(exported(251, 307),
            (Strings{text_with({{1, "014455667788"}, {21, "TURISMO ANDINO"}, {51, "V000000"}}),
                     high_values(50) + "0234567"}));
}

TEST_F(MovementExport, AnyFailedCallLeavesNoFileAndOnlyTheReport) {
  store<CashMovementFile>(
      {movement("002/01", {1'00}), movement("002/01", {2'00}), movement("002/01", {3'00})});
  const Strings whole = report();
  const std::string earlier_export = read_file(EXPORT_FILE);
  const Strings root_files = files_in_root();
  struct Case {
    int failing;  ///< The calls of the file handler on the export, then its renaming.
    const char* reported;
    std::vector<unsigned> operations;
  };
  constexpr unsigned OPEN = RT_FILE_OPEN_OUTPUT, WRITE = RT_FILE_WRITE, CLOSE = RT_FILE_CLOSE;
  for (const bool removes : {true, false}) {
    // After a failed write the file is closed, to be removed.
    for (const Case& c :
         {Case{1, "NALTA30 0 34", {OPEN}}, Case{2, "NALTA30 2 34", {OPEN, WRITE, CLOSE}},
          Case{3, "NALTA30 2 34", {OPEN, WRITE, WRITE, CLOSE}},
          Case{4, "NALTA30 2 34", {OPEN, WRITE, WRITE, WRITE, CLOSE}},
          Case{5, "NALTA30 1 34", {OPEN, WRITE, WRITE, WRITE, CLOSE}},
          Case{6, "NALTA30 14 85", {OPEN, WRITE, WRITE, WRITE, CLOSE}}}) {
      SCOPED_TRACE(testing::Message() << c.failing << (removes ? "" : ", not removed"));
      write_file(EXPORT_FILE, earlier_export);  // which the export replaces at once
      std::vector<unsigned> operations;
      const FileHandlerFaults faults{[&](unsigned operation, std::string_view name) {
        if (name.starts_with(R"(D:\)") && name.ends_with(".tmp")) operations.push_back(operation);
        return std::ssize(operations) == c.failing ? "34" : "";
      }};
      const Interceptor rename{"RENAME", [&](Call& call) {
                                 if (c.failing != 6) return call.forward();
                                 call.at<CallResult>(2) = "85";
                               }};
      const Interceptor remove{"REMOVE", [&](Call& call) {
                                 if (removes || call.text(0).starts_with(EXPORT_FILE)) {
                                   return call.forward();
                                 }
                                 call.at<CallResult>(1) = "85";
                               }};
      EXPECT_EQ(report(), whole);
      EXPECT_EQ(common_area.error_flag, "0");
      // A failed open leaves no working file to remove.
      const bool working_file_stays = !removes && c.failing != 1;
      Strings reported{c.reported};
      if (working_file_stays) reported.emplace_back("NALTA30 4 85");
      EXPECT_EQ(take_reports(), reported);
      EXPECT_EQ(operations, c.operations);
      EXPECT_FALSE(exists(EXPORT_FILE));
      // Only a working file that could not be removed stays beside it.
      EXPECT_EQ(files_in_root().size(), root_files.size() - 1 + (working_file_stays ? 1 : 0));
      for (const std::string& left : files_in_root()) {
        if (left.ends_with(".tmp"))
          std::filesystem::remove(path_of(EXPORT_FILE).parent_path() / left);
      }
    }
  }

  // An earlier run's export that cannot be removed ends the export before it begins.
  write_file(EXPORT_FILE, earlier_export);
  const Interceptor remove{"REMOVE", [&](Call& call) { call.at<CallResult>(1) = "85"; }};
  EXPECT_EQ(report(), whole);
  EXPECT_EQ(take_reports(), Strings{"NALTA30 4 85"});
  EXPECT_EQ(read_file(EXPORT_FILE), earlier_export);
  EXPECT_EQ(files_in_root(), root_files);
}

TEST_F(MovementExport, AKilledRunLeavesTheWholeExportOrNoneUnderItsName) {
  store<CashMovementFile>(
      {movement("002/01", {1'00}), movement("002/01", {2'00}), movement("002/01", {3'00})});
  report();
  const std::string whole = read_file(EXPORT_FILE);
  // An earlier run's export, which stays until the run replaces it.
  const std::string earlier = "AN EARLIER RUN'S EXPORT\r\n";
  int kills = 0, earlier_left = 0, none_left = 0, whole_left = 0;
  for (int n = 1; write_file(EXPORT_FILE, earlier),
           killed_at_call({"EXTFH", "EXIST", "REMOVE", "RENAME"}, n, [&] { report(); });
       ++n) {
    ++kills;
    if (!exists(EXPORT_FILE)) {
      ++none_left;
    } else {
      const std::string left = read_file(EXPORT_FILE);
      EXPECT_TRUE(left == earlier || left == whole) << "kill " << n << " left " << left.size();
      ++(left == earlier ? earlier_left : whole_left);
    }
    // A working file left by the kill would move the next run's name on, at one call more.
    for (const std::string& name : files_in_root()) {
      if (name.ends_with(".tmp"))
        std::filesystem::remove(path_of(EXPORT_FILE).parent_path() / name);
    }
  }
  EXPECT_EQ(earlier_left + none_left + whole_left, kills);
  EXPECT_GT(earlier_left, 0);
  EXPECT_GT(none_left, 0);                   // while the export is written under its working name
  EXPECT_EQ(read_file(EXPORT_FILE), whole);  // of the run that the kills did not reach
}

TEST_F(MovementExport, ALineBreakInAFieldIsWrittenAsABlank) {
  auto broken = movement("002/01");
  broken.movement_description = "GLO\r\nSA";
  broken.auxiliary_text_1 = "A\nB";
  // The savings module's text holds line breaks alone, and is therefore blank.
  store<SavingsMovementFile>({record_with<SavingsMovementFile>({{1, "000100500100000001237"},
                                                                {22, "20240305"},
                                                                {30, "0000000100500"},
                                                                {44, "07"},
                                                                {52, "000101"},
                                                                {91, "\r\n"},
                                                                {114, "00004321"}})});
  report_of({broken, movement("002/01"), movement("003/01")});
  EXPECT_EQ(exported(88, 120),
            (Strings{"A B     GLO  SA                  ", "        GLOSA                    ",
                     "        GLOSA                    "}));
  EXPECT_EQ(exported(218, 242).at(2), "    4321 7" + high_values(15));
  EXPECT_EQ(read_file(EXPORT_FILE).size(), 3 * 309U);
}

TEST_F(MovementExport, AReadThatCutsTheRunShortTakesThePartialFileAway) {
  store<CashMovementFile>({movement("002/01"), movement("002/01"), movement("002/01")});
  struct Case {
    const char* failing_read;
    bool removes;
    Strings reported;
  };
  // When the first read fails, no export has begun.
  for (const Case& c : {Case{"00009", true, {}}, Case{"00006", true, {"NALTA30 6 3"}},
                        Case{"00006", false, {"NALTA30 6 3", "NALTA30 4 85"}}}) {
    SCOPED_TRACE(c.failing_read);
    const Interceptor failing{"VORPA15", [&](Call& call) {
                                if (call.text(1) != c.failing_read) return call.forward();
                                call.at<StatusCode>(11) = 3;
                              }};
    const Interceptor remove{"REMOVE", [&](Call& call) {
                               if (c.removes) return call.forward();
                               call.at<CallResult>(1) = "85";
                             }};
    report();
    EXPECT_EQ(take_reports(), c.reported);
    EXPECT_FALSE(exists(EXPORT_FILE));
  }
  // The working file that could not be removed holds the one movement read before the failure.
  Strings left;
  for (const std::string& name : files_in_root()) {
    if (name.ends_with(".tmp")) left.push_back(read_file("D:\\" + name).substr(0, 4));
  }
  EXPECT_EQ(left, Strings{"0001"});

  report();
  EXPECT_EQ(exported(1, 4), Strings(3, "0001"));
}

TEST_F(MovementExport, DatesThatAreNotDigitsOpenNoFile) {
  store<CashMovementFile>({movement("002/01"), movement("002/01")});
  const FileHandlerFaults watch{[](unsigned /*operation*/, std::string_view name) {
    ADD_FAILURE() << name;
    return "";
  }};
  for (const auto& [from, to] :
       {std::pair{R"(1\..\..\)", "20240331"}, {"20240301", R"(KELD\ABC)"}}) {
    date_from = from;
    date_to = to;
    EXPECT_EQ(lines_with(report(), "000101").size(), 2);
    EXPECT_EQ(take_reports(), Strings{"NALTA30 0 11"});
  }
}

}  // namespace
}  // namespace treasury::test
