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
/// The run's name of the export while it is written (the station's number and the moment at which
/// the export began), and the station's name of an earlier file of its name while the export takes
/// its place.
const std::string WORKING = std::string{EXPORT_FILE} + ".00000007.09073025.new";
const std::string ASIDE = std::string{EXPORT_FILE} + ".00000007.old";
constexpr std::string_view EARLIER_EXPORT = "AN EARLIER RUN'S EXPORT\r\n";
constexpr std::string_view ZERO = "000000000000000";

bool is_named(const Call& call, std::size_t argument, std::string_view name) {
  return without_trailing_blanks(call.text(argument)) == name;
}

/// A renaming of the working file to the export's name; an earlier export that comes back is not.
bool is_export_renaming(const Call& call) {
  return is_named(call, 1, EXPORT_FILE) && !is_named(call, 0, ASIDE);
}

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

/// The amount that the foreign-exchange module holds for a movement goes into its export line
/// alone: one that is not a number makes no export, though the report prints whole.
TEST_F(MovementExport, AForeignExchangeAmountThatIsNotANumberMakesNoExport) {
  for (const char byte : {' ', '\xFF', '\0'}) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
    write_file(EXPORT_FILE, EARLIER_EXPORT);
    common_area.error_flag = "0";
    store<ForeignExchangeFile>({record_with<ForeignExchangeFile>(
        {{1, "000120240305840000001"}, {30, std::string(8, byte)}, {123, "000101"}})});
    auto exchange = movement("008/01", {0, 372'00});
    exchange.currency_code = "840";
    const Strings lines =
        report_of({with_reference(movement("002/01", {5'00}), "000100"), exchange});

    EXPECT_EQ(columns_of(lines, "000101", 180, 198), Strings{"372.00"});
    EXPECT_EQ(lines_with(lines, "IMPORTE INVALIDO"), Strings{});
    EXPECT_EQ(common_area.error_flag, "1");
    EXPECT_EQ(std::string{common_area.message_text.trimmed()},
              "EL IMPORTE DE COMPRA/VENTA DE MONEDA EXTRANJERA DE UN MOVIMIENTO DE CAJA DEL "
              "05/03/2024 (OFICINA 001, CAJERO 00000011, MODULO 008, RECIBO 000101) NO ES UN "
              "NUMERO: NO SE HIZO LA EXPORTACION");
    EXPECT_EQ(take_reports(), Strings{});
    EXPECT_EQ(read_file(EXPORT_FILE), EARLIER_EXPORT);
    EXPECT_FALSE(exists(WORKING));
  }
}

TEST_F(MovementExport, AnyFailedCallLeavesTheFileOfItsNameAsItWasAndOnlyTheReport) {
  store<CashMovementFile>(
      {movement("002/01", {1'00}), movement("002/01", {2'00}), movement("002/01", {3'00})});
  const Strings whole = report();
  write_file(EXPORT_FILE, EARLIER_EXPORT);
  const Strings root_files = files_in_root();
  struct Case {
    int failing;  ///< The calls of the file handler on the export, then its renaming.
    const char* reported;
    std::vector<unsigned> operations;
  };
  constexpr unsigned OPEN = RT_FILE_OPEN_OUTPUT, WRITE = RT_FILE_WRITE, CLOSE = RT_FILE_CLOSE;
  constexpr unsigned TEST = RT_FILE_OPEN_INPUT;
  for (const bool removes : {true, false}) {
    // The calls begin with the file handler's test that the working name is free: one that cannot
    // tell leaves the export no name to be written under. After a failed write the file is closed,
    // to be removed. After a failed open the removal finds no file, as the file handler's open for
    // input tells.
    for (const Case& c :
         {Case{1, "NALTA30 0 59", {TEST}}, Case{2, "NALTA30 0 34", {TEST, OPEN, TEST}},
          Case{3, "NALTA30 2 34", {TEST, OPEN, WRITE, CLOSE}},
          Case{4, "NALTA30 2 34", {TEST, OPEN, WRITE, WRITE, CLOSE}},
          Case{5, "NALTA30 2 34", {TEST, OPEN, WRITE, WRITE, WRITE, CLOSE}},
          Case{6, "NALTA30 1 34", {TEST, OPEN, WRITE, WRITE, WRITE, CLOSE}},
          Case{7, "NALTA30 14 85", {TEST, OPEN, WRITE, WRITE, WRITE, CLOSE}}}) {
      SCOPED_TRACE(testing::Message() << c.failing << (removes ? "" : ", not removed"));
      std::vector<unsigned> operations;
      const FileHandlerFaults faults{[&](unsigned operation, std::string_view name) {
        if (name == WORKING) operations.push_back(operation);
        return std::ssize(operations) == c.failing ? "34" : "";
      }};
      // The earlier export steps aside, and comes back when the export cannot take its place.
      const Interceptor rename{"RENAME", [&](Call& call) {
                                 if (c.failing != 7 || !is_export_renaming(call)) {
                                   return call.forward();
                                 }
                                 call.at<CallResult>(2) = "85";
                               }};
      const Interceptor remove{"REMOVE", [&](Call& call) {
                                 if (removes || !is_named(call, 0, WORKING) || !exists(WORKING)) {
                                   return call.forward();
                                 }
                                 call.at<CallResult>(1) = "85";
                               }};
      EXPECT_EQ(report(), whole);
      EXPECT_EQ(common_area.error_flag, "0");
      // A failed name search or open leaves no working file to remove.
      const bool working_file_stays = !removes && c.failing > 2;
      Strings reported{c.reported};
      if (working_file_stays) reported.emplace_back("NALTA30 4 85");
      EXPECT_EQ(take_reports(), reported);
      EXPECT_EQ(operations, c.operations);
      EXPECT_EQ(read_file(EXPORT_FILE), EARLIER_EXPORT);
      // Only a working file that could not be removed stays beside it.
      EXPECT_EQ(exists(WORKING), working_file_stays);
      std::filesystem::remove(path_of(WORKING));
      EXPECT_EQ(files_in_root(), root_files);
    }
  }
}

/// An amount field of blanks, FF or binary zeros is no number: the listing shows the mark in the
/// movement's line, its total and its summary; the run is flagged and names the movement; and the
/// export is not made, though a movement before it was written, an earlier file of its name staying
/// as it was.
TEST_F(MovementExport, AnAmountThatIsNotANumberIsNeverAFigure) {
  const std::string mark = "IMPORTE INVALIDO";
  for (const char byte : {' ', '\xFF', '\0'}) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
    write_file(EXPORT_FILE, EARLIER_EXPORT);
    common_area.error_flag = "0";
    auto valid = movement("002/01", {5'00});
    valid.operation_reference = "000100";
    // A contribution's first amount joins its second, which prints in the first column.
    auto invalid = movement("002/01", {20'00});
    invalid.amount[1] = filled_with<PackedAmount>(byte);
    const Strings lines = report_of({valid, invalid});

    EXPECT_EQ(columns_of(lines, "000100", 99, 196),
              Strings{"5.00" + std::string(76, ' ') + "5.00"});
    const std::string line = lines_with(lines, "000101").at(0);
    EXPECT_EQ(columns(line, 99, 116), mark);
    EXPECT_EQ(columns(line, 117, 176), "");
    EXPECT_EQ(columns(line, 177, 196), mark);
    const std::string total = lines_with(lines, "02|              TOTAL ").at(0);
    EXPECT_EQ(columns(total, 93, 112), mark);
    EXPECT_EQ(columns(total, 113, 173), "");
    EXPECT_EQ(columns(total, 174, 193), mark);
    EXPECT_EQ(columns_of(lines, "TOTAL INGRESOS", 100, 140), Strings{mark});
    EXPECT_EQ(columns_of(lines, "TOTAL EGRESOS", 100, 140),
              Strings{"0.00" + std::string(5, ' ') + mark});

    EXPECT_EQ(common_area.error_flag, "1");
    EXPECT_EQ(std::string{common_area.message_text.trimmed()},
              "EL IMPORTE DE UN MOVIMIENTO DE CAJA DEL 05/03/2024 (OFICINA 001, CAJERO 00000011, "
              "MODULO 002, RECIBO 000101) NO ES UN NUMERO: NO SE HIZO LA EXPORTACION");
    EXPECT_EQ(take_reports(), Strings{});
    EXPECT_EQ(read_file(EXPORT_FILE), EARLIER_EXPORT);
    EXPECT_FALSE(exists(WORKING));
    EXPECT_FALSE(exists(ASIDE));
  }
}

/// The mark reaches only what the amount goes into. A loan's charges, amounts 5 to 14, print in one
/// column; a contribution's amount 9 prints nowhere, but the run, which cannot export it, is
/// flagged all the same, and without an export too.
TEST_F(MovementExport, AnAmountThatIsNotANumberMarksOnlyWhatItGoesInto) {
  struct Case {
    const char* kind;
    const char* exports;
    Strings amounts;  ///< Columns 99-116, 118-136, 138-156, 158-175 and 177-196 of the line.
    const char* message_end;
  };
  const std::string mark = "IMPORTE INVALIDO";
  for (const Case& c :
       {Case{"004/01", "S", {"1.00", "2.00", "12.00", mark, mark}, ": NO SE HIZO LA EXPORTACION"},
        Case{"002/01", "S", {"3.00", "", "", "", "31.00"}, ": NO SE HIZO LA EXPORTACION"},
        Case{"002/01", "N", {"3.00", "", "", "", "31.00"}, ""}}) {
    SCOPED_TRACE(std::string{c.kind} + " " + c.exports);
    export_flag = c.exports;
    common_area.error_flag = "0";
    auto invalid = movement(c.kind, {1'00, 2'00, 4'00, 8'00, 16'00});
    invalid.amount[8] = blank<PackedAmount>();
    const std::string line = lines_with(report_of({invalid}), "000101").at(0);
    EXPECT_EQ((Strings{columns(line, 99, 116), columns(line, 118, 136), columns(line, 138, 156),
                       columns(line, 158, 175), columns(line, 177, 196)}),
              c.amounts);
    EXPECT_EQ(common_area.error_flag, "1");
    EXPECT_EQ(std::string{common_area.message_text.trimmed()},
              std::string{"EL IMPORTE DE UN MOVIMIENTO DE CAJA DEL 05/03/2024 (OFICINA 001, "
                          "CAJERO 00000011, MODULO "} +
                  std::string(c.kind, 3) + ", RECIBO 000101) NO ES UN NUMERO" + c.message_end);
    EXPECT_FALSE(exists(EXPORT_FILE));
  }
}

TEST_F(MovementExport, AnEarlierExportLeftAsideComesBackBeforeTheExportBegins) {
  store<CashMovementFile>({movement("002/01", {1'00}), movement("002/01", {2'00})});
  const Strings whole = report();
  const std::string exported_whole = read_file(EXPORT_FILE);
  // As a run cut short while its export took the place of an earlier one leaves it.
  std::filesystem::remove(path_of(EXPORT_FILE));
  write_file(ASIDE, EARLIER_EXPORT);
  const Strings root_files = files_in_root();
  {
    const Interceptor refused{"RENAME", [](Call& call) { call.at<CallResult>(2) = "85"; }};
    EXPECT_EQ(report(), whole);
    EXPECT_EQ(take_reports(), Strings{"NALTA30 0 85"});
    EXPECT_EQ(files_in_root(), root_files);
    EXPECT_EQ(read_file(ASIDE), EARLIER_EXPORT);
  }
  EXPECT_EQ(report(), whole);
  EXPECT_EQ(read_file(EXPORT_FILE), exported_whole);
  EXPECT_FALSE(exists(ASIDE));
}

TEST_F(MovementExport, AKilledRunLeavesTheWholeExportOrAnEarlierOneForTheNextRun) {
  store<CashMovementFile>(
      {movement("002/01", {1'00}), movement("002/01", {2'00}), movement("002/01", {3'00})});
  report();
  const std::string whole = read_file(EXPORT_FILE);
  const Strings root_files = files_in_root();
  int kills = 0, earlier_left = 0, none_left = 0, whole_left = 0, working_left = 0, aside_left = 0;
  for (int n = 1; write_file(EXPORT_FILE, EARLIER_EXPORT),
           killed_at_call({"EXTFH", "EXIST", "REMOVE", "RENAME"}, n, [&] { report(); });
       ++n) {
    SCOPED_TRACE(n);
    ++kills;
    working_left += exists(WORKING) ? 1 : 0;
    aside_left += exists(ASIDE) ? 1 : 0;
    if (!exists(EXPORT_FILE)) {
      ++none_left;
      EXPECT_TRUE(exists(ASIDE) && read_file(ASIDE) == EARLIER_EXPORT);
    } else {
      const std::string left = read_file(EXPORT_FILE);
      EXPECT_TRUE(left == EARLIER_EXPORT || left == whole) << "left " << left.size();
      ++(left == EARLIER_EXPORT ? earlier_left : whole_left);
    }
    // The next run settles what the killed one left, and puts its own export in place. Only the
    // killed run's working file, which no reader takes for the export, may stay beside it.
    const bool working_file_stays = exists(WORKING);
    report();
    EXPECT_EQ(read_file(EXPORT_FILE), whole);
    Strings expected_files = root_files;
    if (working_file_stays) expected_files.push_back(path_of(WORKING).filename());
    std::ranges::sort(expected_files);
    EXPECT_EQ(files_in_root(), expected_files);
    for (const std::string& name : files_in_root()) {
      if (std::ranges::find(root_files, name) == root_files.end()) {
        std::filesystem::remove(path_of("D:\\" + name));
      }
    }
  }
  // The report's existence tests of its two spool files; the export's working name (an existence
  // test and the file handler's open for input) and its settling (the aside name's existence test
  // and open); the export's open, three
  // writes and close; the name's existence test, which finds the earlier export, the aside name's
  // existence test and open and the step aside, the name's existence test and open and the
  // export's renaming, and the aside file's removal.
  EXPECT_EQ(kills, 2 + 4 + 5 + 8);
  EXPECT_EQ(none_left, 3);   // between the two renamings
  EXPECT_EQ(whole_left, 1);  // before the aside file's removal
  EXPECT_EQ(earlier_left, kills - 4);
  EXPECT_EQ(working_left, 11);  // from the first write to the export's renaming
  EXPECT_EQ(aside_left, 4);
}

// Two windows of the suite on one station export the same dates: each run writes under a name of
// its own, so that whichever puts its whole export in place last has the name, and neither run
// puts the other's file there.
TEST_F(MovementExport, AnotherRunOnTheSameStationMeanwhileNeverSharesTheWorkingFile) {
  auto at_office_2 = movement("002/01", {4'00});
  at_office_2.office_code = "002";
  store<CashMovementFile>({movement("002/01", {1'00}), movement("002/01", {2'00}), at_office_2});
  // By the offices of their lines: this run exports all offices, the other one office 002.
  const Strings mine{"001", "001", "002"}, theirs{"002"};
  Strings root_files = files_in_root();
  root_files.push_back(path_of(EXPORT_FILE).filename());
  std::ranges::sort(root_files);
  struct Case {
    std::string arrives;  ///< The call of this run before which the other run is made.
    Strings left;
  };
  for (const Case& c : {Case{"write 1", mine}, Case{"write 3", mine}, Case{"close", mine},
                        Case{"RENAME 1", mine}, Case{"RENAME 2", mine}, Case{"REMOVE", theirs}}) {
    SCOPED_TRACE(c.arrives);
    write_file(EXPORT_FILE, EARLIER_EXPORT);
    bool other_run = false, arrived = false;
    const auto at = [&](const std::string& call) {
      if (other_run || call != c.arrives || std::exchange(arrived, true)) return;
      EXPECT_EQ(as_other_station([&] {
                  other_run = true;
                  office = "002";
                  report();
                  return take_reports().empty() && exported(5, 7) == theirs ? 0 : 1;
                }),
                0);
    };
    int writes = 0, renamings = 0;
    const FileHandlerFaults watch{[&](unsigned operation, std::string_view name) {
      if (!name.ends_with(".new")) return "";
      if (operation == RT_FILE_WRITE) at("write " + std::to_string(++writes));
      if (operation == RT_FILE_CLOSE) at("close");
      return "";
    }};
    const Interceptor rename{"RENAME", [&](Call& call) {
                               at("RENAME " + std::to_string(++renamings));
                               call.forward();
                             }};
    const Interceptor remove{"REMOVE", [&](Call& call) {
                               if (is_named(call, 0, ASIDE)) at("REMOVE");
                               call.forward();
                             }};
    report();
    EXPECT_EQ(take_reports(), Strings{});
    EXPECT_TRUE(arrived);
    EXPECT_EQ(exported(5, 7), c.left);
    EXPECT_EQ(files_in_root(), root_files);
  }
}

// A renaming into the name that is refused, or a step aside refused because another run has just
// emptied the name, leaves a name that the whole export can take: it takes it.
TEST_F(MovementExport, ANameFoundEmptyAfterARefusalIsTakenAtTheNextTry) {
  store<CashMovementFile>({movement("002/01", {1'00}), movement("002/01", {2'00})});
  report();
  const std::string whole = read_file(EXPORT_FILE);
  struct Case {
    const char* refused;  ///< The renaming refused once.
    bool earlier_export;  ///< Whether the name holds one when the export is whole.
  };
  for (const Case& c :
       {Case{"into the name", false}, Case{"into the name", true}, Case{"the step aside", true}}) {
    SCOPED_TRACE(testing::Message() << c.refused << (c.earlier_export ? ", over an earlier" : ""));
    std::filesystem::remove(path_of(EXPORT_FILE));
    if (c.earlier_export) write_file(EXPORT_FILE, EARLIER_EXPORT);
    bool refused = false;
    const Interceptor rename{"RENAME", [&](Call& call) {
                               const bool step_aside = is_named(call, 0, EXPORT_FILE);
                               const bool is_refused =
                                   std::string_view{c.refused} == "the step aside"
                                       ? step_aside
                                       : is_export_renaming(call);
                               if (!is_refused || std::exchange(refused, true)) {
                                 return call.forward();
                               }
                               // Another run takes its file away as the step aside is refused.
                               if (step_aside) std::filesystem::remove(path_of(EXPORT_FILE));
                               call.at<CallResult>(2) = "85";
                             }};
    report();
    EXPECT_TRUE(refused);
    EXPECT_EQ(read_file(EXPORT_FILE), whole);
    EXPECT_FALSE(exists(ASIDE));
    EXPECT_FALSE(exists(WORKING));
  }
}

// A renaming that replaces a file of the name it gives is never asked for: the earlier export
// steps aside first, and one aside comes back only under an empty name.
TEST_F(MovementExport, NeverAsksForARenamingOntoAFile) {
  store<CashMovementFile>({movement("002/01", {1'00}), movement("002/01", {2'00})});
  const Interceptor replacing{"RENAME", [](Call& call) {
                                const auto to = path_of(without_trailing_blanks(call.text(1)));
                                EXPECT_FALSE(std::filesystem::exists(to)) << to;
                                std::error_code error;
                                std::filesystem::rename(
                                    path_of(without_trailing_blanks(call.text(0))), to, error);
                                call.at<CallResult>(2) = error ? "12" : "00";
                              }};
  write_file(EXPORT_FILE, EARLIER_EXPORT);
  report();
  const std::string whole = read_file(EXPORT_FILE);
  EXPECT_EQ(exported(1, 4), Strings(2, "0001"));

  write_file(ASIDE, EARLIER_EXPORT);
  report();
  EXPECT_EQ(read_file(EXPORT_FILE), whole);
  EXPECT_FALSE(exists(ASIDE));
}

// A whole export replaces the file of its name, another station's too; a failed one leaves it.
TEST_F(MovementExport, AnotherStationsExportMeanwhileIsReplacedOnlyByAWholeOne) {
  auto at_office_2 = movement("002/01", {4'00});
  at_office_2.office_code = "002";
  store<CashMovementFile>({movement("002/01", {1'00}), movement("002/01", {2'00}), at_office_2});
  // By the offices of their lines: this station exports all offices, the other one office 002.
  const Strings mine{"001", "001", "002"}, theirs{"002"};
  Strings root_files = files_in_root();
  root_files.push_back(path_of(EXPORT_FILE).filename());
  std::ranges::sort(root_files);
  struct Case {
    std::string arrives;  ///< The call of this run before which the other station's export is made.
    std::string failing;  ///< The call of this run that fails, if any.
    Strings reported;
    Strings left;
  };
  for (const Case& c :
       {Case{"open", "", {}, mine},  // in the same hundredth of a second
        Case{"RENAME", "", {}, mine}, Case{"write 2", "write 2", {"NALTA30 2 34"}, theirs},
        Case{"close", "close", {"NALTA30 1 34"}, theirs},
        Case{"RENAME", "RENAME", {"NALTA30 14 85"}, theirs}}) {
    SCOPED_TRACE(c.arrives + ", " + c.failing);
    std::filesystem::remove(path_of(EXPORT_FILE));
    bool other_station = false, arrived = false;
    // Whether the call fails.
    const auto at = [&](const std::string& call) {
      if (call == c.arrives && !std::exchange(arrived, true)) {
        EXPECT_EQ(as_other_station([&] {
                    other_station = true;
                    common_area.station_number = 8;
                    office = "002";
                    report();
                    return take_reports().empty() && exported(5, 7) == Strings{"002"} ? 0 : 1;
                  }),
                  0);
      }
      return call == c.failing;
    };
    int writes = 0;
    const FileHandlerFaults faults{[&](unsigned operation, std::string_view /*name*/) {
      if (other_station) return "";
      if (operation == RT_FILE_WRITE) ++writes;
      return at(operation == RT_FILE_OPEN_OUTPUT ? "open"
                : operation == RT_FILE_CLOSE     ? "close"
                                                 : "write " + std::to_string(writes))
                 ? "34"
                 : "";
    }};
    const Interceptor rename{"RENAME", [&](Call& call) {
                               if (other_station || !is_export_renaming(call)) {
                                 return call.forward();
                               }
                               if (!at("RENAME")) return call.forward();
                               call.at<CallResult>(2) = "85";
                             }};
    report();
    EXPECT_EQ(take_reports(), c.reported);
    EXPECT_EQ(exists(EXPORT_FILE) ? exported(5, 7) : Strings{"no export"}, c.left);
    EXPECT_EQ(files_in_root(), root_files);
    for (const std::string& name : files_in_root()) {
      if (std::ranges::find(root_files, name) == root_files.end()) {
        std::filesystem::remove(path_of("D:\\" + name));
      }
    }
  }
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
    if (name.ends_with(".new")) left.push_back(read_file("D:\\" + name).substr(0, 4));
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
