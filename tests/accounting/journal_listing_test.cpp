// VORPT26A, the journal listing.
#include "platform/transaction.h"
#include "tests/accounting/accounting_test.h"

namespace treasury::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs the journal listing over small journals and compares what it spools, either line by line at
// exact columns or as the fixture's outline of words. The helpers build the expected lines: ten of
// heading for a page, then entries, voucher totals and the totals of the outer groups. Each test
// records its entries first and then calls list(), often several times, since sums, page numbers
// and the environment's label could carry over from one run to the next.
struct Choice {
  Date date = "00000000";
  Text<1> mode = "3";
};

class JournalListing : public AccountingTest {
 protected:
  // The defaults list everything: four choices of date zero and mode 3, the first of which takes
  // in all dates. The choices are a copy, so the program's pointers never reach the caller's
  // array.
  void list(Text<1> layout = "N", Text<1> consistency = "N", std::array<Choice, 4> c = {}) {
    VORPT26A(&common_area, &c[0].date, &c[0].mode, &c[1].date, &c[1].mode, &c[2].date, &c[2].mode,
             &c[3].date, &c[3].mode, &layout, &consistency);
  }

  Strings outline_with(std::string_view part) {
    Strings found = outline();
    std::erase_if(found, [&](const auto& line) { return line.find(part) == std::string::npos; });
    return found;
  }
};

// The ten lines that open a page, the same number that outline() counts before it takes a line as
// content. Sector 1, destination 2, the run's date and its time are fixed, so it fits only entries
// with the default sector and destination.
Strings heading(std::string_view page, std::string_view currency, std::string_view date,
                std::string_view office) {
  const std::string rule = "01|" + std::string(147, '-');
  return {
      line_with("99", {{1, "COOPERATIVA DE AHORRO Y CREDITO"},
                       {64, "VORPT26A"},
                       {130, "PAGINA.-"},
                       {146, page}}),
      line_with("01", {{1, "VALLE VERDE"}, {130, "FECHA.-"}, {138, "05/03/2024"}}),
      line_with("01",
                {{1, "MOVIMIENTO CONTABLE CAJA/DIARIO TESORERIA"}, {130, "HORA.-"}, {144, "9:07"}}),
      line_with("02", {{53, "CONSISTENCIA EN"}, {69, currency}, {90, "DEL"}, {94, date}}),
      line_with("02", {{1, office}, {60, "1"}, {64, "2"}, {65, "VENTANILLA"}, {128, currency}}),
      rule,
      line_with("01", {{1, "SEC. NO."}, {92, "M O V I M I E N T O"}}),
      line_with("01", {{57, "CONCEPTO"}, {79, std::string(45, '-')}, {136, "DIFERENCIA"}}),
      line_with("01", {{1, "DES.COMPR."},
                       {24, "C U E N T A"},
                       {48, "C.C."},
                       {84, "C A R G O S"},
                       {109, "A B O N O S"}}),
      rule};
}

// For a sound entry only. An empty amount becomes 17 blanks, which leaves its column empty.
std::string entry(std::string_view voucher, std::string_view account, std::string_view debit,
                  std::string_view credit) {
  return line_with("01", {{5, voucher},
                          {14, account},
                          {55, "GLOSA"},
                          {91, right_aligned(debit, 17)},
                          {109, right_aligned(credit, 17)}});
}

// The difference is debit less credit with its minus sign behind: 30.00 against 40.00 gives
// "10.00-". A balanced voucher leaves it blank.
std::string total(std::string_view control, std::string_view label, std::string_view debit,
                  std::string_view credit, std::string_view difference = "") {
  return line_with(control, {{55, label},
                             {91, right_aligned(debit, 17)},
                             {109, right_aligned(credit, 17)},
                             {133, right_aligned(difference, 18)}});
}

// The totals that close a currency, from the innermost group outwards. One set of sums serves them
// all, so it holds only where each group contains a single group of the next level.
Strings outer_totals(std::string_view type, std::string_view date, std::string_view debit,
                     std::string_view credit, std::string_view difference) {
  const auto line = [&](const std::string& label) {
    return total("02", "*  TOTAL  " + label, debit, credit, difference);
  };
  // The type's name is padded to 18 places to keep the closing star in its column.
  return {line(std::string{Text<18>{type}} + " *"),
          line("SEC.DES.     *"),
          "01|",
          line("  " + std::string{date} + "     *"),
          line("ORIGEN       *"),
          line("OFICINA  *"),
          line("GENERAL      *")};
}

TEST_F(JournalListing, PrintsTheDay) {
  record(DAY);
  list();
  constexpr std::string_view VOUCHER = "*  TOTAL  COMPROBANTE  *";
  // The debits are 100.00 + 1,234.50 + 30.00 = 1,364.50 and the credits 100.00 + 1,234.50 + 40.00
  // = 1,374.50. Vouchers go from 6 to 9, so 7 to 8 are reported missing. Type C prints as CAJA
  // from its counter record; D has none and prints as its letter.
  EXPECT_EQ(
      lines(),
      heading("1", "SOLES", "04/03/2024", "CENTRO") +
          (Strings{entry("C 000005", "1101", "100.00", ""), entry("C 000005", "2102", "", "100.00"),
                   total("01", VOUCHER, "100.00", "100.00"), "01|",
                   entry("C 000006", "1101", "1,234.50", ""),
                   entry("C 000006", "2102", "", "1,234.50"),
                   total("01", VOUCHER, "1,234.50", "1,234.50"), "01|",
                   line_with("02", {{37, "FALTA  DESDE EL COMPROBANTE "},
                                    {71, "7"},
                                    {72, " HASTA EL COMPROBANTE "},
                                    {100, "8"}}),
                   "01|", entry("C 000009", "1101", "", "40.00"),
                   line_with("01", {{5, "C 000009"},
                                    {14, "9999"},
                                    {53, "12"},
                                    {55, "GLOSA"},
                                    {103, "30.00"},
                                    {127, "CUENTA NO EXISTE"}}),
                   total("01", VOUCHER, "30.00", "40.00", "10.00-"), "01|"}) +
          outer_totals("CAJA", "04/03/2024", "1,364.50", "1,374.50", "10.00-") +
          heading("2", "DOLARES", "05/03/2024", "NORTE") +
          (Strings{entry("D 000001", "1101", "20.00", ""), entry("D 000001", "2102", "", "20.00"),
                   total("01", VOUCHER, "20.00", "20.00"), "01|"}) +
          outer_totals("D", "05/03/2024", "20.00", "20.00", ""));
  EXPECT_EQ(common_area.current_program_id, "VORPT26A");
  EXPECT_EQ(audit_log().back().program_name, "vorpt26a");
}

TEST_F(JournalListing, TheFirstChoiceOfAnEntrysDateDecides) {
  record({{.date = "20240301", .voucher = 1},
          {.date = "20240302", .voucher = 2},
          {.currency = "001", .date = "20240301", .voucher = 3},
          {.currency = "001", .date = "20240302", .voucher = 4},
          {.currency = "001", .date = "00000000", .voucher = 5},
          {.company = "0002", .date = "20240301", .voucher = 6}});
  const struct {
    std::array<Choice, 4> choices;
    // The last digits of the vouchers expected, in printing order. Voucher 5 comes before 3
    // because its zero date sorts first within currency 001, and voucher 6 belongs to another
    // company.
    const char* vouchers;
  } cases[] = {
      {{}, "12534"},
      {{{{"00000000", "1"}, {"20240301", "3"}}}, "12"},
      {{{{"20240301", "3"}}}, "13"},
      {{{{"20240301", "2"}, {"20240301", "3"}}}, "3"},
      {{{{"20240301", "4"}, {}, {"20240302", "1"}}}, "2"},
      {{{{"20240309", "3"}, {}, {}, {"20240302", "2"}}}, "4"},
  };
  // The cases show that mode 1 lists currency 000 only, mode 2 the other currencies, mode 3 both
  // and mode 4 neither. A zero date covers all dates only as the first choice: after 20240301, the
  // zero choices bring in neither voucher 2 nor voucher 5.
  for (const auto& [choices, expected] : cases) {
    list("N", "N", choices);
    std::string vouchers;
    // In "C 000005 1101 GLOSA" character 7 is the voucher's last digit, so voucher numbers here
    // must stay below 10.
    for (const std::string& line : outline_with("GLOSA")) vouchers += line[7];
    EXPECT_EQ(vouchers, expected);
  }
}

TEST_F(JournalListing, EachBreakPrintsItsTotalsAndStartsANewSequence) {
  // Each amount is a different power of two, so a total tells exactly which entries it holds: 7.00
  // is 1 + 2 + 4, the first origin's three. Company 0002's entry must not show in the 31.00 at the
  // end.
  record({{.voucher = 1, .amount = 1'00},
          {.type = "D", .voucher = 11, .amount = 2'00},
          {.date = "20240305", .type = "D", .voucher = 21, .amount = 4'00},
          {.destination = 3, .date = "20240305", .type = "D", .voucher = 31, .amount = 8'00},
          {.office = "003", .voucher = 41, .amount = 16'00},
          {.company = "0002"}});
  list();
  Strings totals;
  for (const std::string& line : outline_with("* TOTAL")) {
    // Keeps the label between "* TOTAL " and the closing star, and the last amount. That amount is
    // the difference, which equals the debit because there are no credits.
    totals.push_back(line.substr(8, line.find('*', 1) - 8) + line.substr(line.rfind(' ') + 1));
  }
  EXPECT_THAT(totals,
              ElementsAre("COMPROBANTE 1.00", "CAJA 1.00",  //
                          "COMPROBANTE 2.00", "D 2.00", "SEC.DES. 3.00", "04/03/2024 3.00",
                          "COMPROBANTE 4.00", "D 4.00", "SEC.DES. 4.00", "05/03/2024 4.00",
                          "ORIGEN 7.00",  //
                          "COMPROBANTE 8.00", "D 8.00", "SEC.DES. 8.00", "05/03/2024 8.00",
                          "ORIGEN 8.00", "OFICINA 15.00",  //
                          "COMPROBANTE 16.00", "CAJA 16.00", "SEC.DES. 16.00", "04/03/2024 16.00",
                          "ORIGEN 16.00", "OFICINA 16.00", "GENERAL 31.00"));
  // A new type stays on its page, while a new date, destination or office starts one. Destination
  // 3 has no name and office 003 prints as its code.
  EXPECT_THAT(headings(), ElementsAre("# SOLES DEL 04/03/2024, CENTRO 1 2VENTANILLA SOLES",
                                      "# SOLES DEL 05/03/2024, CENTRO 1 2VENTANILLA SOLES",
                                      "# SOLES DEL 05/03/2024, CENTRO 1 3 SOLES",
                                      "# SOLES DEL 04/03/2024, 003 1 2VENTANILLA SOLES"));
  // Vouchers 1, 11, 21, 31 and 41 would be gaps in one sequence, but each stands in a group of its
  // own.
  EXPECT_THAT(outline_with("FALTA"), IsEmpty());
}

TEST_F(JournalListing, TheLayoutChoosesTheKeyAndTheOffice) {
  record({{.office = "000", .second_office = "000", .amount = 4'00},
          {.office = "001", .second_office = "001", .amount = 1'00},
          {.office = "001", .second_office = "002", .amount = 2'00}});
  const std::string tail = " " + zeros(6) + blanks(30) + zeros(5);
  std::string start;
  const Interceptor watch = watch_start(start);
  const auto offices = [&] {
    Strings names;
    // "# SOLES DEL 04/03/2024, " is 24 characters long, so the office's name starts at 24. Office
    // 000 prints no name, and the sector and destination take its place: "1 2VE".
    for (const std::string& line : headings()) names.push_back(line.substr(24, 5));
    return names;
  };

  list("N");
  EXPECT_EQ(start, "000000r0001" + zeros(23) + tail);
  EXPECT_THAT(offices(), ElementsAre("1 2VE", "CENTR"));
  // Office 000 gets no office total; the 3.00 is the 1.00 and 2.00 of office 001.
  EXPECT_THAT(outline_with("OFICINA"), ElementsAre("* TOTAL OFICINA * 3.00 3.00"));

  list("S");
  EXPECT_EQ(start, "000400r0001" + zeros(20) + tail);
  EXPECT_THAT(offices(), ElementsAre("1 2VE", "CENTR", "NORTE"));
  // Under S the second office makes the group, so the same two entries fall apart.
  EXPECT_THAT(outline_with("OFICINA"),
              ElementsAre("* TOTAL OFICINA * 1.00 1.00", "* TOTAL OFICINA * 2.00 2.00"));

  record({{.office = "005", .second_office = "002"}});
  list("X");
  EXPECT_EQ(start, "000400r0001" + zeros(20) + tail);
  EXPECT_THAT(offices(), ElementsAre("1 2VE", "CENTR", "NORTE"));
  // X starts on the same key as S and heads its pages with the second office, but totals by the
  // first: office 001's 1.00 and 2.00 come together again. Grouped by second office, the first
  // total would be 1.00.
  EXPECT_EQ(outline_with("OFICINA").front(), "* TOTAL OFICINA * 3.00 3.00");
}

TEST_F(JournalListing, VoidedAndUnmarkedEntriesAddNothing) {
  record({{.account = "9999", .side = "3"}, {.voucher = 2, .side = "4"}});
  list();
  const Strings printed = lines();
  // Past the ten heading lines there is nothing but the two entries: no voucher total and no outer
  // totals. The voided entry's unknown account is not reported either.
  EXPECT_THAT(
      Strings(printed.begin() + 10, printed.end()),
      ElementsAre(
          line_with("01",
                    {{5, "C 000001"}, {14, "9999"}, {55, "GLOSA"}, {99, "A  N  U  L  A  D  O"}}),
          entry("C 000002", "1101", "", "")));
}

TEST_F(JournalListing, AConsistencyCheckShowsOnlyDoubtfulVouchers) {
  record({{.voucher = 1, .account = "0000", .side = "1"},  // only the last account counts
          {.voucher = 1, .account = "1101", .side = "2"},
          {.voucher = 3, .account = "9999", .side = "3"}});
  list("N", "S");
  // Voucher 1 balances and ends on a known account, voucher 3 is voided, and the missing voucher 2
  // is no reason to print. With nothing doubtful, not even a heading comes out.
  EXPECT_THAT(lines(), IsEmpty());

  record({{.voucher = 5, .account = "1101", .side = "1"},
          {.voucher = 5, .account = "9999", .side = "2"},
          {.voucher = 8, .amount = 2'50}});
  list("N", "S");
  // Voucher 5 balances but ends on an unknown account; voucher 8 has a debit of 2.50 and no
  // credit. The second figure is the credit in the first total and the difference in the other.
  // Outer totals are left out of a check.
  EXPECT_THAT(
      outline(),
      ElementsAre("# SOLES DEL 04/03/2024, CENTRO 1 2VENTANILLA SOLES", "C 000005 1101 GLOSA 1.00",
                  "C 000005 9999 GLOSA 1.00 CUENTA NO EXISTE", "* TOTAL COMPROBANTE * 1.00 1.00",
                  "C 000008 1101 GLOSA 2.50", "* TOTAL COMPROBANTE * 2.50 2.50"));
}

TEST_F(JournalListing, AVoucherMayHaveAnyNumberOfEntriesOfAnySize) {
  // 9,300 times 999,999,999,999,999 cents is about 9.3e18, above the signed 64-bit limit of about
  // 9.22e18.
  constexpr std::size_t COUNT = 9'300;  // whose sum is beyond 64 bits
  Transaction loading{common_area};
  ASSERT_TRUE(loading.begin());
  record(std::vector<Entry>(COUNT, {.amount = 9'999'999'999'999'99}));
  ASSERT_TRUE(loading.end_transaction());

  list("N", "S");
  // The amount prints without its commas, since 9,999,999,999,999.99 needs 20 places and the
  // column has 17.
  EXPECT_EQ(outline_with("GLOSA 9999999999999.99").size(), COUNT);
  // A sum too wide for its column fills all 17 places with stars, so no digits are silently cut
  // off.
  EXPECT_THAT(outline_with("TOTAL"), ElementsAre(HasSubstr(std::string(17, '*'))));
}

TEST_F(JournalListing, BreaksPagesAndNumbersThemOnUntilCancelled) {
  record({{}, {}, {}});
  common_area.compressed_lines_per_page = 13;
  list("N", "S");
  // With 13 lines to a page and ten of heading, only two of the three entries fit on the first.
  // The last break comes after the total, so page 3 holds a heading alone.
  EXPECT_THAT(outline(),
              ElementsAre(HasSubstr("#"), HasSubstr("GLOSA"), HasSubstr("GLOSA"), HasSubstr("#"),
                          HasSubstr("GLOSA"), HasSubstr("TOTAL"), HasSubstr("#")));
  list();
  // The first run used pages 1 to 3, and the number lives on in the program between calls.
  // Cancelling it starts again at 1.
  EXPECT_EQ(lines().front().back(), '4');
  rt_cancel("VORPT26A");
  list();
  EXPECT_EQ(lines().front().back(), '1');
}

TEST_F(JournalListing, AFailedReadPrintsNoTotalsAndLeavesNothingToTheNextRun) {
  record(DAY);
  list();
  const Strings sound = outline();

  common_area.environment_code = "2";
  {
    // The first entry comes from another operation, so the third get-next would bring the fourth
    // entry. Three entries are printed before the failure.
    const Interceptor fault = failing("VORPA11", BTR_GET_NEXT, BTR_STATUS_IO_ERROR, 3);
    list();
  }
  // Those five are the heading, voucher 5's two entries and its total, and the first entry of
  // voucher 6, whose total must not follow.
  EXPECT_EQ(outline(), Strings(sound.begin(), sound.begin() + 5));
  EXPECT_EQ(lines()[1].substr(3 + 63, 9), "PRACTICAS");

  common_area.environment_code = "1";
  list();
  // An equal outline shows that the sums of the broken run were not added to this one.
  EXPECT_EQ(outline(), sound);
  EXPECT_THAT(lines(), Not(Contains(HasSubstr("PRACTICAS"))));
}

TEST_F(JournalListing, CallsTheSuiteInOrder) {
  record({{.currency = "999"}});
  // Made after record(), so that the fixture's own inserts and close stay out of the log.
  CallLog log{"GUMBR999", "VORPA11", "DRALR120", "DRALA01",
              "DRALA06",  "DRALA15", "DRALA17",  "GUMBA05"};
  list();
  // The number after a name is the operation: 9 reads from a start key, 6 reads the next, 5 looks
  // up a name and 1 closes. GUMBR999 comes before each call of the journal's module, and the
  // ledger accounts are closed before the journal.
  EXPECT_THAT(log.take(), ElementsAre("GUMBR999", "VORPA11 9", "GUMBA05 5", "DRALA06 5",
                                      "DRALA15 5", "DRALA17 5", "DRALR120", "DRALA01 5", "GUMBR999",
                                      "VORPA11 6", "DRALA01 1", "GUMBR999", "VORPA11 1",
                                      "DRALA06 1", "DRALA15 1", "DRALA17 1", "GUMBA05 1"));
  EXPECT_THAT(headings(), ElementsAre("# 999 DEL 04/03/2024, CENTRO 1 2VENTANILLA 999"));
}

}  // namespace
}  // namespace treasury::test
