// What is the loan check's own: its markup file, its wider line and the currency's name.
#include <filesystem>

#include "records/catalogue_record.h"
#include "records/currency_record.h"
#include "tests/checks/check_test.h"
#include "tests/support/kill_points.h"

namespace treasury::test {
namespace {

using testing::HasSubstr;

class LoanCheck : public CheckTest {
 protected:
  LoanCheck() {
    request.printer_options = "Courier  New";
    request.alternate_font_code = " 9";
  }

  static constexpr const char* HEADER =
      "<page size='letter'>\r\n"
      "<margin left='0.5' top='0.0'>\r\n"
      "<REPORT TITLE='Impresi\xF3n Cheques de Pr\xE9stamos'>\r\n"
      "<font face=\"Courier New\" size=\"9\">\r\n"
      "<defcol #1 left=0  width='10'       visible='1' border=1 bgcolor='#4176CF'>\r\n"
      "<body>\r\n";

  std::string body() {
    const std::string markup = read_file(markup_name);
    return markup.substr(markup.find("<body>\r\n") + 8);
  }
};

TEST_F(LoanCheck, IsACompleteMarkupFileByTheEndOfJobRequest) {
  store<LoanAccountingEntryFile>({voucher_entry("11", "2", 5'00)});
  use_model({"{POLIZACONTABLE}CUENTA=001 NOMBRE=000 CARGOS=000 ABONOS=179",
             line_of({{1, "{IMPORTE   }"}, {126, "{AN}"}, {132, "{AN}"}, {178, "abcd"}})});
  std::string handed_over;
  const Interceptor print_service{"Impresoras", [&](Call& call) {
                                    handed_over = read_file(markup_name);
                                    call.forward();
                                  }};
  print_loan_check();

  const std::string last_line =
      line_of({{1, WORDS + std::string{"SOLES"}}, {126, "{AN}"}, {132, "2024"}, {178, "abc"}});
  EXPECT_EQ(markup_name, "000000422024031509073025vORPT10a1.txt");
  EXPECT_EQ(handed_over, HEADER + ("<COL #1>" + line_of({{1, "11"}, {187, "5.00"}})) +
                             "\r\n<COL #1>" + last_line + "\r\n");
  EXPECT_EQ(take_printed(), Strings{"<end>"});
  EXPECT_EQ(Text<751>{text_of(request)},
            Text<751>::joined({Text<200>{"Impresi\xF3n de Cheques"}, Text<300>{last_line},
                               "9801800000", Text<152>{}, "00?N  ", std::string(80, '?'), "001"}));
  EXPECT_EQ(marks(), "S");
}

TEST_F(LoanCheck, NeverReplacesAnEarlierFile) {
  use_model({});
  print_loan_check();
  EXPECT_EQ(request.printer_options, "Courier |New");
  const Text<37> first = markup_name;
  use_model({"second"});
  print_loan_check();

  EXPECT_EQ(markup_name, "000000422024031509073026vORPT10a1.txt");
  EXPECT_EQ(body(), "<COL #1>second\r\n");
  EXPECT_EQ(read_file(first), HEADER);
}

TEST_F(LoanCheck, NamesItsOwnCurrency) {
  store<CurrencyFile>({from_text<CurrencyRecord>("0001002 DOLARES USA")});
  use_model({"{IMPORTE   }"});
  common_area.print_option_code = "01";
  for (const auto& [code, name] : {std::pair{"002", " DOLARES USA"}, {"003", ""}, {"000", ""}}) {
    check.currency_code = code;
    print_loan_check();
    EXPECT_EQ(body(), std::string{"<COL #1>"} + WORDS + name + "\r\n");
  }

  check.currency_code = "002";
  const Interceptor silent{"GUMBR17", [](Call&) {}};
  print_loan_check();
  EXPECT_THAT(take_failure(), HasSubstr("en letras"));
  EXPECT_EQ(markup_name, "");
  EXPECT_EQ(files_in(".").size(), 3U);  // the three checks before
}

TEST_F(LoanCheck, RefusesACurrencyNameThatTheWordsLeaveNoRoomFor) {
  constexpr const char* LONG_WORDS =  // 85 characters
      "SIETE MILLONES SETECIENTOS SETENTA Y SIETE MIL SETECIENTOS SETENTA Y SIETE CON 77/100";
  store<CurrencyFile>({from_text<CurrencyRecord>("0001004 FRANCOS SUIZOS"),
                       from_text<CurrencyRecord>("0001005 LIBRAS ESTERLINAS")});
  use_model({"{IMPORTE   }", "{AN}"});
  check.check_amount = 7'777'777'77;
  check.currency_code = "004";
  print_loan_check();
  EXPECT_EQ(body(), std::string{"<COL #1>"} + LONG_WORDS + " FRANCOS SUIZOS\r\n<COL #1>2024\r\n");
  EXPECT_EQ(take_printed(), Strings{"<end>"});
  EXPECT_EQ(marks(), "S");

  store<BankMovementFile>({movement("0000000078")});
  check.document_number = "0000000078";
  check.currency_code = "005";
  print_loan_check();
  EXPECT_EQ(take_failure(), "El nombre de la moneda no cabe tras el importe en letras");
  EXPECT_EQ(markup_name, "");
  EXPECT_EQ(files_in(".").size(), 1U);  // the check before
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(marks(), "SN");

  use_model({"{AN}"});  // words that are not printed need no room
  print_loan_check();
  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(marks(), "SS");
}

TEST_F(LoanCheck, FailsWithItsMarkupFileOnlyWhenItIsPrintedFromIt) {
  use_model({"line"});
  for (const unsigned failing : {RT_FILE_OPEN_OUTPUT, RT_FILE_WRITE, RT_FILE_CLOSE}) {
    const FileHandlerFaults faults{[&](unsigned operation, std::string_view name) {
      return operation == failing && name.find("vORPT10a1.txt") != name.npos ? "34" : "";
    }};
    print_loan_check();
    EXPECT_THAT(take_failure(), HasSubstr("archivo"));
    EXPECT_EQ(files_in("."), Strings{}) << "operation " << failing;
  }
  {
    const Interceptor refused{"RENAME", [](Call& call) { call.at<CallResult>(2) = "85"; }};
    print_loan_check();
    EXPECT_THAT(take_failure(), HasSubstr("archivo"));
    EXPECT_EQ(files_in("."), Strings{});
  }
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(marks(), "N");

  name_model("");
  const FileHandlerFaults faults{[](unsigned, std::string_view) { return "34"; }};
  print_loan_check();
  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(marks(), "S");
}

// The print service reads the file by its name, so the name holds the whole markup or none.
TEST_F(LoanCheck, AKilledCheckLeavesItsWholeMarkupOrNoneUnderItsName) {
  use_model({"first line", "second line"});
  const PrintRequest unprinted = request;
  const auto print_unprinted = [&] {
    request = unprinted;
    print_loan_check();
  };
  print_unprinted();
  const std::string whole = read_file(markup_name);
  const Text<37> name = markup_name;
  store<BankMovementFile>({movement("0000000078")});
  check.document_number = "0000000078";

  // Each pass begins with no file of the name, as the first check of that hundredth of a second.
  int kills = 0, whole_left = 0;
  for (int n = 1; std::filesystem::remove(path_of(name.trimmed())),
           killed_at_call({"EXTFH", "RENAME", "REMOVE", "_BTRV"}, n, print_unprinted);
       ++n) {
    ++kills;
    for (const std::string& left : files_in(".")) {
      EXPECT_EQ(left.find(name.trimmed()), 0U) << "kill " << n << " left " << left;
      if (left == name.trimmed()) {
        EXPECT_EQ(read_file(left), whole) << "kill " << n;
        ++whole_left;
      }
    }
  }
  // The file handler's test that the name is free; the working file's open and the header's six
  // records; the check's six record-manager calls before its model; the model's open, three reads
  // and close; the two lines and the close; the open for input that shows the name free, and the
  // renaming; the mark's eight record-manager calls, its transaction's begin and end among them.
  EXPECT_EQ(kills, 1 + 7 + 6 + 5 + 3 + 2 + 8);
  EXPECT_EQ(whole_left, 8);  // after the renaming

  // A working file that a kill left is written over by the next check of that name.
  std::filesystem::remove(path_of(name.trimmed()));
  ASSERT_TRUE(killed_at_call({"EXTFH"}, 4, print_unprinted));
  EXPECT_EQ(files_in(".").size(), 1U);
  print_unprinted();
  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(markup_name, name);
  EXPECT_EQ(read_file(markup_name), whole);
  EXPECT_EQ(files_in("."), Strings{std::string{name.trimmed()}});
}

// Two stations of one user in one hundredth of a second find the same name free. The first whole
// markup takes it, and the other check fails rather than write over it: the print service may be
// reading the first one's file.
TEST_F(LoanCheck, TwoStationsOfOneUserNeverShareAMarkupFile) {
  use_model({"{IMPORTE   }"});
  store<BankMovementFile>({movement("0000000078")});
  bool other_has_run = false;
  // The file handler's word that no file has the name is the last before the name is taken.
  const Interceptor name_test{"EXTFH", [&](Call& call) {
                                call.forward();
                                const auto& code = call.at<std::array<unsigned char, 2>>(0);
                                const auto& control = call.at<rt_file_control>(1);
                                const bool tests_markup =
                                    (code[0] << 8U | code[1]) == RT_FILE_OPEN_INPUT &&
                                    std::string_view{control.name, control.name_size}.find(
                                        "vORPT10a1") != std::string_view::npos;
                                if (!tests_markup || std::exchange(other_has_run, true)) return;
                                EXPECT_EQ(as_other_station([&] {
                                            common_area.station_number = 8;
                                            check.document_number = "0000000078";
                                            check.check_amount = 2'000'00;
                                            print_loan_check();
                                            return common_area.error_flag == "0" ? 0 : 1;
                                          }),
                                          0);
                              }};
  print_loan_check();

  EXPECT_TRUE(other_has_run);
  EXPECT_THAT(take_failure(), HasSubstr("archivo"));
  EXPECT_EQ(markup_name, "");  // the name is the other station's
  markup_name = "000000422024031509073025vORPT10a1.txt";
  EXPECT_EQ(body(), "<COL #1>DOS MIL CON 00/100SOLES\r\n");
  EXPECT_EQ(files_in("."), Strings{std::string{markup_name.trimmed()}});
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(marks(), "NS");
}

}  // namespace
}  // namespace treasury::test
