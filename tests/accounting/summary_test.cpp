// The accounting summary as VORPT27A, VORPT28A and VORPT29A print it.
#include <algorithm>
#include <filesystem>

#include "tests/accounting/accounting_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test records journal entries, runs a program through `summarise` or `final_run` and
// compares what the last run printed. `lines()` keeps the print columns, while `outline()` folds a
// whole page heading into one line that starts with "#" and closes up the blanks, which suits
// tests of breaks and sums better than tests of layout.
class AccountingSummary : public AccountingTest {
 protected:
  // VORPT27A and VORPT28A share one signature, so either can be passed here. The defaults select
  // everything: office "000" and user 0 are no filters, and "N" asks for no break by operator. The
  // values are taken by copy because the programs want addresses, so each run gets variables of
  // its own.
  void summarise(decltype(VORPT28A)* program, Text<1> by_operator = "N", Text<3> office = "000",
                 Digits<8> user = 0) {
    program(&common_area, &by_operator, &office, &user);
  }

  // The final run has no filters, only the flag that chooses its break. With "N" it reads by
  // account, as `StartKeys` shows, while " " starts it on the operator key and "S" puts the
  // operator's name in the heading. The type "R" handed over here is also the letter in the
  // heading's "COMPROBANTE : R " and in the records it posts.
  void final_run(Text<1> key_break = "N") {
    Text<1> yes = "S";
    Text<1> type = "R";
    VORPT29A(&common_area, nullptr, &yes, &yes, &type, &key_break);
  }
};

Strings heading(std::string_view program, std::string_view page, const Strings& lines_3_to_5) {
  const std::string rule = "01|" + std::string(113, '-');
  return Strings{line_with("99", {{1, "COOPERATIVA DE AHORRO Y CREDITO"},
                                  {66, program},
                                  {95, "PAGINA.-"},
                                  {113, page}}),
                 line_with("01", {{1, "VALLE VERDE"}, {96, "FECHA.-"}, {104, " 5/03/2024"}})} +
         lines_3_to_5 +
         Strings{rule, line_with("01", {{47, "C   U   E   N   T   A"}}),
                 line_with("01", {{1, "      C A R G O S  "},
                                  {27, std::string(61, '-')},
                                  {88, "      A B O N O S"}}),
                 line_with("01", {{27, "      NUMERO"}, {60, "N  O  M  B  R  E"}}), rule};
}

// The debit fills columns 4 to 23 and the credit 94 to 113, the rule's right edge. An account
// without a sum on one side passes "" and leaves that column blank.
std::string account(std::string_view debit, std::string_view number, std::string_view name,
                    std::string_view credit) {
  return line_with(
      "01",
      {{4, right_aligned(debit, 20)}, {27, number}, {53, name}, {94, right_aligned(credit, 20)}});
}

// The three totals of a group that holds a single date, office and company, where the same sums
// repeat at each level, from the innermost to the outermost. The amounts are 23 wide from columns
// 1 and 91, so they end at 23 and 113, right under the amounts of the account lines.
Strings totals(std::string_view debit, std::string_view credit) {
  Strings lines;
  for (const char* label : {"TOTAL  FECHA", "TOTAL  OFICINA", "TOTAL  EMPRESA"}) {
    lines.push_back(line_with(
        "02", {{1, right_aligned(debit, 23)}, {51, label}, {91, right_aligned(credit, 23)}}));
  }
  return lines;
}

/// The summary of `DAY`, around what differs in its two headings.
Strings day_summary(std::string_view program, const Strings& first, const Strings& second) {
  // The debits are 1,334.50 + 30.00 = 1,364.50 and the credits 40.00 + 1,334.50 = 1,374.50, so an
  // account that does not exist still counts in the totals. The second currency starts a new page,
  // and its sums start from zero.
  return heading(program, "1", first) +
         Strings{account("1,334.50", "1101-001", "CAJA", "40.00"),
                 account("", "2102-001", "AHORROS", "1,334.50"),
                 account("30.00", "9999-001", "****   C U E N T A    N  O    E X I S T", "")} +
         totals("1,364.50", "1,374.50") + heading(program, "2", second) +
         Strings{account("20.00", "1101-002", "CAJA", ""),
                 account("", "2102-002", "AHORROS", "20.00")} +
         totals("20.00", "20.00");
}

// This report calls itself "VORPT27", without the final letter, both in its heading and in the
// common area, while the audit log has "vorpt27a". Its hour is printed with a colon, where the
// other two reports leave a blank.
TEST_F(AccountingSummary, ByMainAccounts) {
  const auto group = [](const char* currency, const char* date, const char* office) {
    return Strings{
        line_with("01", {{1, "CUENTAS CONTABLES PRINCIPALES"}, {96, "HORA .-"}, {106, " 9:07"}}),
        line_with("02",
                  {{22, "RESUMEN CAJA/DIARIO TESORERIA"}, {61, currency}, {81, " AL"}, {85, date}}),
        line_with("02", {{1, office}})};
  };
  record(DAY);
  summarise(VORPT27A);
  // The whole output is compared, so a line too many, a shifted column or a wrong page number
  // fails here as much as a wrong sum.
  EXPECT_EQ(lines(), day_summary("VORPT27", group("SOLES", " 4/03/2024", "CENTRO"),
                                 group("DOLARES", " 5/03/2024", "NORTE")));
  EXPECT_EQ(common_area.current_program_id, "VORPT27");
  EXPECT_EQ(audit_log().back().program_name, "vorpt27a");
}

// The same sums as in the report by main accounts, under a heading whose texts stand at other
// columns.
TEST_F(AccountingSummary, Preliminary) {
  const auto group = [](const char* currency, const char* date, const char* office) {
    return Strings{line_with("01", {{1, "PREVIO"}, {96, "HORA .-"}, {106, " 9 07"}}),
                   line_with("02", {{19, "RESUMEN CONTABLE CAJA/DIARIO TESORERIA"},
                                    {64, currency},
                                    {84, " AL"},
                                    {88, date}}),
                   line_with("02", {{1, office}})};
  };
  record(DAY);
  summarise(VORPT28A);
  EXPECT_EQ(lines(), day_summary("VORPT28A", group("SOLES", " 4/03/2024", "CENTRO"),
                                 group("DOLARES", " 5/03/2024", "NORTE")));
  EXPECT_EQ(common_area.current_program_id, "VORPT28A");
  EXPECT_EQ(audit_log().back().program_name, "vorpt28a");

  // Broken by operator, the office line also carries the operator's name at column 39. Index 4 is
  // the fifth line of the first page, so this also relies on `lines()` starting with the latest
  // run.
  summarise(VORPT28A, "S");
  EXPECT_EQ(lines()[4], line_with("02", {{1, "CENTRO"}, {39, "ANA QUISPE"}}));
}

// The final run's heading adds a voucher number to each group's office line: 000100 for the first
// currency and 000007 for the second. The title line stands one column further left than in the
// preliminary report.
TEST_F(AccountingSummary, Final) {
  const auto group = [](const char* currency, const char* date, const char* office,
                        const char* voucher) {
    return Strings{line_with("01", {{1, "DEFINITIVO"}, {96, "HORA .-"}, {106, " 9 07"}}),
                   line_with("02", {{18, "RESUMEN CONTABLE CAJA/DIARIO TESORERIA"},
                                    {63, currency},
                                    {83, " AL"},
                                    {87, date}}),
                   line_with("02", {{1, office}, {92, "COMPROBANTE : R "}, {108, voucher}})};
  };
  record(DAY);
  final_run();
  EXPECT_EQ(lines(), day_summary("VORPT29A", group("SOLES", " 4/03/2024", "CENTRO", "000100"),
                                 group("DOLARES", " 5/03/2024", "NORTE", "000007")));
  EXPECT_EQ(common_area.current_program_id, "VORPT29A");
  EXPECT_EQ(audit_log().back().program_name, "vorpt29a");
}

// Amounts are in hundredths, so 1'00 prints as 1.00, and each entry has a different power of two,
// which lets a sum tell which entries went into it. The pair of 5.00 and -5.00 is the exception:
// it cancels out.
TEST_F(AccountingSummary, BreaksAtEveryLevelAndHeadsEachGroupWithItsOwnOffice) {
  record({{.office = "000", .second_office = "000", .amount = 1'00},
          {.office = "000", .amount = 2'00},
          {.side = "3", .amount = 4'00},
          {.cost_centre = 5, .amount = 8'00},
          {.date = "20240311", .side = "2", .amount = 16'00},
          {.date = "20240312", .amount = 5'00},
          {.date = "20240312", .amount = -5'00},
          {.currency = "007", .second_office = "009", .amount = 32'00},
          {.company = "0002", .second_office = "000", .amount = 64'00}});
  summarise(VORPT28A);
  // The 4.00 of side "3" is voided and appears nowhere. The date 12/03 has a sum of zero and gets
  // neither heading nor total. The company total is 1.00 + 10.00 = 11.00. A change of currency
  // closes the company total as well, so the 32.00 stand alone. Codes without a name, here 007 and
  // 009, print as they are, and office "000" prints no name and no suffix on the account.
  EXPECT_THAT(
      outline(),
      ElementsAre("# SOLES AL 4/03/2024", "1.00 1101 CAJA", "1.00 TOTAL FECHA",
                  "1.00 TOTAL OFICINA",  //
                  "# SOLES AL 4/03/2024, CENTRO", "2.00 1101 CAJA", "8.00 1101-001 CAJA",
                  "10.00 TOTAL FECHA",  //
                  "# SOLES AL 11/03/2024, CENTRO", "1101-001 CAJA 16.00", "TOTAL FECHA 16.00",
                  "10.00 TOTAL OFICINA 16.00", "11.00 TOTAL EMPRESA 16.00",
                  "# 007 AL 4/03/2024, 009", "32.00 1101-001 CAJA", "32.00 TOTAL FECHA",
                  "32.00 TOTAL OFICINA", "32.00 TOTAL EMPRESA",  //
                  "# SOLES AL 4/03/2024", "64.00 1101-001 **** C U E N T A N O E X I S T",
                  "64.00 TOTAL FECHA", "64.00 TOTAL OFICINA", "64.00 TOTAL EMPRESA"));
}

/// A voided entry adds to no sum: not in its account's group, and not where it is alone.
TEST_F(AccountingSummary, TheListingAndEverySummaryLeaveAVoidedEntryOut) {
  // Voucher 1 has a voided entry next to a valid one of the same account, and voucher 2 consists
  // of nothing but a voided entry. If voided amounts were summed, the debit would read 150.00 and
  // account 3301 would get a line.
  const std::vector<Entry> day{{.voucher = 1, .account = "1101", .side = "1", .amount = 100'00},
                               {.voucher = 1, .account = "1101", .side = "3", .amount = 50'00},
                               {.voucher = 1, .account = "2102", .side = "2", .amount = 100'00},
                               {.voucher = 2, .account = "3301", .side = "3", .amount = 70'00}};
  // Keeps the total lines of an outline, in their order, so that the last one is the general
  // total.
  const auto totals_of = [&](const Strings& outline) {
    Strings totals;
    for (const std::string& line : outline) {
      if (line.find("TOTAL") != std::string::npos) totals.push_back(line);
    }
    return totals;
  };
  record(day);
  Date every_date = "00000000";
  Text<1> every_currency = "3";
  Text<1> no = "N";
  // The same zero date and the same currency "3" are passed for all four ranges, so the listing
  // leaves no entry out by date or currency.
  VORPT26A(&common_area, &every_date, &every_currency, &every_date, &every_currency, &every_date,
           &every_currency, &every_date, &every_currency, &no, &no);
  EXPECT_EQ(totals_of(outline()).back(), "* TOTAL GENERAL * 100.00 100.00");

  const Strings summary{"100.00 1101-001 CAJA", "2102-001 AHORROS 100.00",
                        "100.00 TOTAL FECHA 100.00", "100.00 TOTAL OFICINA 100.00",
                        "100.00 TOTAL EMPRESA 100.00"};
  // Drops the "#" line, which differs between the three programs' reports, so that one expected
  // summary serves them all.
  const auto below_the_heading = [&] {
    Strings lines = outline();
    lines.erase(lines.begin());
    return lines;
  };
  for (auto* program : {VORPT27A, VORPT28A}) {
    summarise(program);
    EXPECT_EQ(below_the_heading(), summary);
  }
  // The final run comes last because it posts the entries, while the other programs only read
  // them.
  final_run();
  EXPECT_EQ(below_the_heading(), summary);
  Strings posted;
  for (const JournalRecord& entry : records_of<AccountingJournalFile>()) {
    posted.push_back(words_of(
        Text<40>::joined({entry.voucher_type, entry.ledger_account_number.trimmed(),
                          entry.debit_credit, " ", std::to_string(entry.amount.value())})));
  }
  // Each text is voucher type, account, side and amount in hundredths: "C11011 10000" is type C,
  // account 1101, side 1, 100.00. The voided entries are posted too, with their side 3, but the
  // two R records made from the sums hold 100.00 each and nothing of the voided 50.00 and 70.00.
  EXPECT_THAT(posted, testing::UnorderedElementsAre("C11011 10000", "C11013 5000", "C21022 10000",
                                                    "C33013 7000", "R11011 10000", "R21022 10000"));
}

/// Blanks, from a record area moved to spaces, would read as 2,020,202,020,202.02 and FF as zero.
TEST_F(AccountingSummary, NoReportPrintsASumMadeFromAnAmountThatIsNotANumber) {
  using namespace std::string_view_literals;
  // "IMPORTE INVALIDO " takes 17 characters and "TOTAL " 6, so "FECHA" starts at offset 23 and is
  // 5 long. The `replace` calls below rest on those two numbers.
  const std::string total = "IMPORTE INVALIDO TOTAL FECHA IMPORTE INVALIDO";
  // An account with one bad amount prints the words on both sides, and so does each total above
  // it. The other account of the group keeps its sum, 100.00 + 5.00 = 105.00.
  const Strings soles{"IMPORTE INVALIDO 1101-001 CAJA IMPORTE INVALIDO", "2102-001 AHORROS 105.00",
                      total, std::string{total}.replace(23, 5, "OFICINA"),
                      std::string{total}.replace(23, 5, "EMPRESA")};
  // The second currency has no bad amount, so its lines and totals are numbers again. A mark that
  // was not cleared at the break would show up here.
  const Strings dollars{"20.00 1101-002 CAJA", "2102-002 AHORROS 20.00", "20.00 TOTAL FECHA 20.00",
                        "20.00 TOTAL OFICINA 20.00", "20.00 TOTAL EMPRESA 20.00"};
  const auto invalid_total = [](std::string_view label) {
    return "* TOTAL " + std::string{label} + " * IMPORTE INVALIDO IMPORTE INVALIDO";
  };
  const auto listed_total = [](std::string_view label) {
    return "* TOTAL " + std::string{label} + " * 20.00 20.00";
  };
  // The totals in the order of printing. Voucher 1 comes before the bad amount and still balances
  // at 100.00. From voucher 2 on, each level that contains the bad amount is marked, up to the
  // first GENERAL. The dollar entries then have totals of their own, including a second GENERAL.
  const Strings listed_totals{"* TOTAL COMPROBANTE * 100.00 100.00",
                              invalid_total("COMPROBANTE"),
                              invalid_total("CAJA"),
                              invalid_total("SEC.DES."),
                              invalid_total("04/03/2024"),
                              invalid_total("ORIGEN"),
                              invalid_total("OFICINA"),
                              invalid_total("GENERAL"),
                              listed_total("COMPROBANTE"),
                              listed_total("D"),
                              listed_total("SEC.DES."),
                              listed_total("05/03/2024"),
                              listed_total("ORIGEN"),
                              listed_total("OFICINA"),
                              listed_total("GENERAL")};
  // The message names the voucher, date and account of the bad entry, so that it can be found. The
  // flag and the text are cleared afterwards, since otherwise the next program's check could pass
  // on what this one left behind.
  const auto expect_flagged = [&](const char* program) {
    EXPECT_EQ(common_area.error_flag, "1") << program;
    EXPECT_EQ(
        common_area.message_text,
        "EL IMPORTE DE UN MOVIMIENTO DEL COMPROBANTE C 000002 DEL 04/03/2024 (CUENTA 1101) NO "
        "ES UN NUMERO")
        << program;
    common_area.error_flag = "0";
    common_area.message_text = "";
  };
  // With "S" the listing prints only the vouchers that are not consistent: voucher 1, which
  // balances, is left out, and voucher 2 appears with both its lines.
  const auto list = [&](Text<1> consistency) {
    Date every_date = "00000000";
    Text<1> every_currency = "3";
    Text<1> no = "N";
    VORPT26A(&common_area, &every_date, &every_currency, &every_date, &every_currency, &every_date,
             &every_currency, &every_date, &every_currency, &no, &consistency);
  };
  // Eight bytes, the width of the stored amount, once as blanks and once as FF. They go into the
  // record as they are, past the conversion that `amount` would get.
  for (const std::string_view bytes : {"        "sv, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    // The entries of the previous pass must not be summed with those of this one.
    std::filesystem::remove(path_of(R"(D:\CTASCTES\VORPA11.DAT)"));
    record({{.voucher = 1, .account = "1101", .side = "1", .amount = 100'00},
            {.voucher = 1, .account = "2102", .side = "2", .amount = 100'00},
            {.voucher = 2, .account = "1101", .side = "1", .amount_bytes = bytes},
            {.voucher = 2, .account = "2102", .side = "2", .amount = 5'00},
            DAY[6],
            DAY[7]});

    list("N");
    Strings totals = outline();
    std::erase_if(totals, [](const std::string& line) { return !line.starts_with("* TOTAL"); });
    EXPECT_EQ(totals, listed_totals);
    EXPECT_THAT(outline(), testing::Contains("C 000002 1101 GLOSA IMPORTE INVALIDO"));
    expect_flagged("VORPT26A");
    list("S");
    EXPECT_THAT(outline(), ElementsAre(HasSubstr("#"), "C 000002 1101 GLOSA IMPORTE INVALIDO",
                                       "C 000002 2102 GLOSA 5.00", invalid_total("COMPROBANTE")));
    expect_flagged("VORPT26A");

    for (auto* program : {VORPT27A, VORPT28A}) {
      summarise(program);
      Strings summary = outline();
      std::erase_if(summary, [](const std::string& line) { return line.starts_with('#'); });
      EXPECT_EQ(summary, soles + dollars);
      // Both programs have the same type, so comparing the pointers is enough to find the name to
      // print when a check fails.
      expect_flagged(program == VORPT27A ? "VORPT27A" : "VORPT28A");
    }
  }

  // A voided entry's amount is never summed, and so never looked at.
  std::filesystem::remove(path_of(R"(D:\CTASCTES\VORPA11.DAT)"));
  // The flag is still "0" at this point only because `expect_flagged` cleared it after the last
  // run above. Without that, the final check here would fail whatever these two runs did.
  record({{.side = "1"}, {.side = "3", .amount_bytes = "        "}});
  list("N");
  summarise(VORPT28A);
  EXPECT_EQ(common_area.error_flag, "0");
}

/// A date that is not a day of the calendar is posted nowhere, and no report prints a byte of it
/// that is not a digit: the run names the entry, and prints "?" for each such byte.
TEST_F(AccountingSummary, NoRunPostsOrPrintsAnEntryDateThatIsNotADate) {
  using namespace std::string_view_literals;
  // The eight bytes stored in the entry, and what a report may show of them: digits stay as they
  // are, and any other byte becomes "?".
  struct Case {
    std::string_view date;
    std::string_view printed;
  };
  // The zero bytes need the `sv` suffix, since a plain literal would end at the first of them.
  // "2024O304" has a letter O in the place of a zero. The dates made of digits alone have a month
  // 13, a day 32, a year zero, or zeros throughout, so a check for digits would let them pass.
  for (const Case& wrong :
       {Case{"        ", "????????"}, Case{"00000000", "00000000"},
        Case{"\0\0\0\0\0\0\0\0"sv, "????????"}, Case{"20241304", "20241304"},
        Case{"20240332", "20240332"}, Case{"2024O304", "2024?304"}, Case{"00000304", "00000304"}}) {
    SCOPED_TRACE(testing::PrintToString(wrong.date));
    std::filesystem::remove(path_of(R"(D:\CTASCTES\VORPA11.DAT)"));
    record({{.voucher = 1, .account = "1101", .side = "1", .amount = 100'00},
            {.date = wrong.date, .voucher = 2, .account = "2102", .side = "2", .amount = 5'00}});
    // Turns year, month, day into the order of the report: "2024?304" becomes "04/?3/2024".
    const std::string printed_date = std::string{wrong.printed.substr(6, 2)} + "/" +
                                     std::string{wrong.printed.substr(4, 2)} + "/" +
                                     std::string{wrong.printed.substr(0, 4)};
    const auto expect_flagged = [&](const char* program) {
      EXPECT_EQ(common_area.error_flag, "1") << program;
      EXPECT_EQ(common_area.message_text,
                "LA FECHA DE UN MOVIMIENTO DEL COMPROBANTE C 000002 (CUENTA 2102) NO ES UNA "
                "FECHA: \"" +
                    std::string{wrong.printed} + "\"")
          << program;
      common_area.error_flag = "0";
      common_area.message_text = "";
    };
    // The first character is left out of the search because a leading zero of the day prints as a
    // blank: "04/?3/2024" is looked for as "4/?3/2024". The test on `c >= 0` lets bytes above
    // ASCII through where `char` is signed, so only control bytes are refused.
    const auto expect_printable = [&](const char* program) {
      const Strings printed = lines();
      EXPECT_THAT(printed, testing::Contains(HasSubstr(printed_date.substr(1)))) << program;
      for (const std::string& line : printed) {
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return c >= 0 && c < ' '; }))
            << program << ": " << testing::PrintToString(line);
      }
    };

    Date every_date = "00000000";
    Text<1> every_currency = "3";
    Text<1> no = "N";
    VORPT26A(&common_area, &every_date, &every_currency, &every_date, &every_currency, &every_date,
             &every_currency, &every_date, &every_currency, &no, &no);
    expect_printable("VORPT26A");
    expect_flagged("VORPT26A");
    summarise(VORPT28A);
    expect_printable("VORPT28A");
    expect_flagged("VORPT28A");

    // The final run must stop before it posts anything: the journal stays empty, even of the valid
    // voucher 1, and the work file keeps both entries. The process date is still the 5 March that
    // the headings print.
    final_run();
    expect_flagged("VORPT29A");
    EXPECT_EQ(common_area.process_date, "20240305");
    EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
    EXPECT_EQ(records_of<JournalWorkFile>().size(), 2U);
  }
}

TEST_F(AccountingSummary, FiltersAndOperatorBreaks) {
  // The amounts are powers of two again: user 7 has 2.00 and 4.00 in two offices, user 0 has 1.00
  // and user 8 has 8.00.
  record({{.amount = 1'00, .user = 0},
          {.amount = 2'00, .user = 7},
          {.office = "002", .amount = 4'00, .user = 7},
          {.amount = 8'00, .user = 8}});
  // These entries are debits alone, so a company total reads "6.00 TOTAL EMPRESA" and its first
  // word is the sum.
  const auto company_totals = [&] {
    Strings sums;
    for (const std::string& line : outline()) {
      if (line.ends_with("EMPRESA")) sums.push_back(line.substr(0, line.find(' ')));
    }
    return sums;
  };
  const std::string group = "# SOLES AL 4/03/2024, CENTRO";

  // Each operator gets totals of its own, 1.00, 2.00 + 4.00 = 6.00 and 8.00. User 7 is the one
  // whose name can be found, and the other two are printed as eight-digit numbers.
  summarise(VORPT28A, "S");
  EXPECT_THAT(company_totals(), ElementsAre("1.00", "6.00", "8.00"));
  EXPECT_THAT(headings(),
              ElementsAre(group + " 00000000", group + " ANA QUISPE", group + " 00000008"));
  // User 7 alone gives 6.00 from both offices. Office 001 alone gives 1.00 + 2.00 + 8.00 = 11.00.
  // User 8 has nothing in office 002, so the last run prints nothing, not even a heading.
  summarise(VORPT28A, "N", "000", 7);
  EXPECT_THAT(company_totals(), ElementsAre("6.00"));
  EXPECT_THAT(headings(), ElementsAre(group));
  summarise(VORPT28A, "N", "001");
  EXPECT_THAT(company_totals(), ElementsAre("11.00"));
  summarise(VORPT27A, "S", "002", 8);
  EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(AccountingSummary, StartKeys) {
  // What follows the company, and on the operator key the user, in the key from which a run starts
  // to read. A start that is too high would skip entries without any error.
  const std::string by_account = zeros(14) + blanks(31) + zeros(16);
  const std::string by_operator = zeros(14) + blanks(30) + "0000 " + zeros(16);
  std::string start;
  const Interceptor watch = watch_start(start);
  // Of the runs below only the first carries this company in its start key. The others start from
  // company 0000 or 0001.
  common_area.company_code = "0003";

  summarise(VORPT27A);
  EXPECT_EQ(start, "000600r0003" + by_account);
  summarise(VORPT28A, "?");
  EXPECT_EQ(start, "000600r0000" + by_account);
  // One user, or a break by operator, moves the run to the key that starts with "0007". The user
  // is packed there, two digits to a byte with F as the sign: 12345678 becomes 01 23 45 67 8F, and
  // user 0 four zero bytes and 0F.
  summarise(VORPT27A, "N", "000", 12345678);
  EXPECT_EQ(start, "000700r0001\x01\x23\x45\x67\x8F" + by_operator);
  summarise(VORPT28A, "S");
  EXPECT_EQ(start, "000700r0001" + std::string(4, '\0') + "\x0F" + by_operator);
  final_run("N");
  EXPECT_EQ(start, "000600t0000" + by_account);
  // On the operator key the final run puts nine "0" characters where the others have four digits
  // of company and five packed bytes.
  final_run(" ");
  EXPECT_EQ(start, "000700t" + zeros(9) + by_operator);
}

// The currency's name depends on the point of the run: SOLES in the first heading and MONEDA
// NACIONAL once the company has changed. With "S" the first heading already has the second name.
TEST_F(AccountingSummary, TheFinalRunRenamesTheNationalCurrencyAfterAnOuterBreak) {
  const std::vector<Entry> entries{{.second_office = "000"},
                                   {.company = "0002", .second_office = "000"}};
  record(entries);
  final_run(" ");
  EXPECT_THAT(headings(), ElementsAre("# SOLES AL 4/03/2024", "# MONEDA NACIONAL AL 4/03/2024"));
  record(entries);
  final_run("S");
  EXPECT_EQ(headings().front(), "# MONEDA NACIONAL AL 4/03/2024, ANA QUISPE");
}

TEST_F(AccountingSummary, OnlyTheFinalRunTakesANameFromAFailedLookUp) {
  record({{.currency = "001", .second_office = "000"}});
  // The look-up is carried out and fills the record, and then its status is replaced by a failure.
  // The name is therefore there to be taken: the preliminary report ignores it and prints the code
  // 001, and the final run prints DOLARES.
  const Interceptor longer_record{"DRALA15", [](Call& call) {
                                    call.forward();
                                    call.at<StatusCode>(4) = BTR_STATUS_WRONG_DATA_LENGTH;
                                  }};
  summarise(VORPT28A);
  EXPECT_THAT(headings(), ElementsAre("# 001 AL 4/03/2024"));
  final_run();
  EXPECT_THAT(headings(), ElementsAre("# DOLARES AL 4/03/2024"));
}

TEST_F(AccountingSummary, ALineThatFillsThePageIsFollowedByAHeading) {
  record({{.account = "1101"}, {.account = "2102"}, {.account = "2102", .cost_centre = 1}});
  // With this page length two lines fit under a heading: two accounts, an account and a total, two
  // totals. The last total fills the third page, so a fourth heading is printed with nothing below
  // it.
  common_area.normal_lines_per_page = 13;
  summarise(VORPT28A);
  const std::string page = "# SOLES AL 4/03/2024, CENTRO";
  EXPECT_THAT(outline(), ElementsAre(page, "1.00 1101-001 CAJA", "1.00 2102-001 AHORROS", page,
                                     "1.00 2102-001 AHORROS", "3.00 TOTAL FECHA", page,
                                     "3.00 TOTAL OFICINA", "3.00 TOTAL EMPRESA", page));
}

TEST_F(AccountingSummary, AFailedReadPrintsNoTotalsAndLeavesNothingToTheNextRun) {
  record(DAY);
  summarise(VORPT28A);
  const Strings sound = lines();

  // The failed run is also the one with environment "2", which puts PRACTICAS into the second
  // heading line, so the last comparison shows that neither sums nor heading texts stay behind.
  common_area.environment_code = "2";
  {
    // The fault lives as long as this block, so the run after it reads normally again. The first
    // account's line is already printed when the read fails.
    const Interceptor fault = failing("VORPA11", BTR_GET_NEXT, BTR_STATUS_IO_ERROR, 4);
    summarise(VORPT28A);
  }
  EXPECT_THAT(outline(), ElementsAre(HasSubstr("#"), "1,334.50 1101-001 CAJA 40.00"));
  // Column 66 is offset 3 + 65: the three characters are the "01|" ahead of column 1.
  EXPECT_EQ(lines()[1].substr(3 + 65, 9), "PRACTICAS");

  common_area.environment_code = "1";
  summarise(VORPT28A);
  EXPECT_EQ(lines(), sound);
}

TEST_F(AccountingSummary, ClosesItsModulesInOrder) {
  CallLog log{"GUMBR999", "VORPA11", "DRALA01", "DRALA02",
              "DRALA06",  "DRALA15", "GUMBA05", "GUMBA10"};
  // Both programs make the same calls up to the closing ones. VORPT27A then closes two more
  // modules than VORPT28A, before the one that both close last.
  const Strings start{"GUMBR999",  "VORPA11 9", "DRALA01 1", "DRALA15 1",
                      "GUMBA10 1", "GUMBR999",  "VORPA11 1"};
  summarise(VORPT27A);
  // `take` also empties the log, so the second comparison sees the second run alone. The extra
  // parentheses keep the macro from splitting its argument at the commas inside the braces.
  EXPECT_EQ(log.take(), (start + Strings{"DRALA06 1", "DRALA02 1", "GUMBA05 1"}));
  summarise(VORPT28A);
  EXPECT_EQ(log.take(), start + Strings{"GUMBA05 1"});
}

TEST_F(AccountingSummary, EachReportNamesItselfToTheSpool) {
  Date date;
  Text<1> flag = "N";
  VORPT26A(&common_area, &date, &flag, &date, &flag, &date, &flag, &date, &flag, &flag, &flag);
  summarise(VORPT27A);
  summarise(VORPT28A);
  final_run();
  Strings attributes;
  // Eight characters of program, two of pitch and three of line width. 113 is the width of the
  // rule in the summaries, and the listing is 153 wide. The spool has VORPT28 where the heading
  // has VORPT28A.
  for (const SpooledJob& job : spooled_jobs(common_area)) {
    attributes.emplace_back(Text<13>::joined(
        {job.header.job_program_id, job.header.job_pitch, job.header.job_line_width}));
  }
  EXPECT_THAT(attributes,
              ElementsAre("VORPT26A12153", "VORPT27 12113", "VORPT28 12113", "VORPT29A12113"));
}

}  // namespace
}  // namespace treasury::test
