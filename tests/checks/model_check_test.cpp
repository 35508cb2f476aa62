// Checks from a layout model: placeholders, requests, the voucher, and the checks that are refused.
#include "records/account_group_record.h"
#include "records/client_document_record.h"
#include "records/client_record.h"
#include "records/ledger_account_record.h"
#include "records/office_record.h"
#include "tests/checks/check_test.h"

namespace treasury::test {
namespace {

using testing::HasSubstr;

// Each setting gives the column where its part of an entry starts. Amounts are set to the right in
// 12 columns, so a debit of 1,300.00 under CARGOS=090 fills columns 94 to 101.
constexpr const char* VOUCHER = "{POLIZACONTABLE}CUENTA=001 NOMBRE=032 CARGOS=090 ABONOS=105";

class ModelCheck : public CheckTest {
 protected:
  // The digits from column 5 are the client 00004711 followed by the loan, which prints as 01-2024
  // 0003/000127. The tests that use this entry look for those pieces.
  void store_header() {
    store<LoanAccountingEntryFile>(
        {loan_entry({{5, "000047110120240003000127"}, {58, "001"}, {66, "DESEMBOLSO"}})});
  }

  // Of these five entries the voucher shows two, 14 01 and 11. Account 81 belongs to group 008,
  // which carries a 4, and its 9.00 must stay out of both lines and totals. The last two entries
  // must not show either. Account 11 is left out of the ledger on purpose, to get "No registrada"
  // as its name.
  void store_voucher() {
    store<LedgerAccountFile>(
        {from_text<LedgerAccountRecord>(line_of({{1, "000114 01"}, {35, "PRESTAMOS"}})),
         from_text<LedgerAccountRecord>(line_of({{1, "000181"}, {35, "ORDEN"}, {78, "008"}}))});
    store<AccountGroupFile>({from_text<AccountGroupRecord>(line_of({{1, "0001008"}, {78, "4"}}))});
    store<LoanAccountingEntryFile>({voucher_entry("14~01", "1", 1'300'00),
                                    voucher_entry("81", "1", 9'00),
                                    voucher_entry("11", "2", 1'234'50), loan_entry({{58, "003"}}),
                                    loan_entry({{58, "002"}, {604, "0000000078"}})});
  }
};

// A value may be wider than its placeholder and then covers the model's text: the amount takes 12
// columns, so it wipes out the 12345 after {MONTO}, and a name at column 3 reaches column 70 and
// takes the "a". A model line counts up to column 120, but what is filled in may run to column
// 130. A placeholder too close behind a filled one stays as text, like the {AN} right after {D}.
TEST_F(ModelCheck, FillsItsPlaceholders) {
  check.check_amount = -1'234'50;
  use_model({"{D} {MES     } {AN} {MONTO}12345 x", "", "{D}{AN} {an} {MONTO } {", "{NOMBRE50}",
             line_of({{3, "{NOMBRE}"}, {70, "ab"}}), line_of({{5, "{IMPORTE   }"}, {110, "{AN}"}}),
             line_of({{110, "{NOMBRE}"}, {120, "xy"}}), line_of({{119, "abcd"}})});
  check.payee_name = "ANA TORRES DE LA FUENTE Y ROJAS";
  print_check();

  EXPECT_EQ(take_printed(),
            (Strings{"05    MARZO    2024     1,234.50 x", "", "05 {AN} {an} {MONTO } {",
                     "ANA TORRES DE LA FUENTE Y ROJAS",
                     line_of({{3, "ANA TORRES DE LA FUENTE Y ROJAS"}, {71, "b"}}),
                     line_of({{5, WORDS}, {110, "{AN}"}}),
                     line_of({{110, "ANA TORRES DE LA FUEN"}}), line_of({{119, "ab"}}), "<end>"}));
  EXPECT_EQ(marks(), "S");
}

// A question mark stands where the check has set nothing, so the comparison also catches a field
// that is written by mistake. A voucher line sets more fields than an ordinary line does.
TEST_F(ModelCheck, SendsExactRequestsFromItsOwnCopyWhateverThePrinter) {
  common_area.exchange_text = "GUARDAR EN COLA";
  store<LoanAccountingEntryFile>({voucher_entry("11", "1", 1)});
  use_model({"A", "{POLIZACONTABLE}CUENTA=002"});
  print_check();

  const Text<200> title = "Impresi\xF3n de Cheques";
  const std::string kept(80, '?');
  ASSERT_EQ(sent.size(), 3U);
  EXPECT_EQ(Text<751>{text_of(sent[0].request)},
            Text<751>::joined(
                {title, Text<300>{"A"}, "010130", std::string(159, '?'), "N??", kept, "001"}));
  auto voucher_line = Text<751>::joined(
      {title, Text<300>{" 11"}, "0101300000", Text<152>{}, "00?N  ", kept, "001"});
  EXPECT_EQ(Text<751>{text_of(sent[1].request)}, voucher_line);
  // The closing request repeats the last line's text and differs from it in the function alone, 98
  // in place of 01.
  voucher_line.put(501, "98");
  EXPECT_EQ(Text<751>{text_of(sent[2].request)}, voucher_line);
  EXPECT_EQ(sent[1].printer_width, "0130");
  EXPECT_EQ(sent[2].printer_width, "0132");
  // The caller's request must come back untouched, since the check fills in a copy.
  EXPECT_EQ(text_of(request), std::string(751, '?'));
  EXPECT_EQ(common_area.current_program_id, "VORPT10");
  EXPECT_THAT(text_of(audit_log().back()), HasSubstr("Vorpt10a "));
}

// The same check is printed again as records are added, so each step shows what replaces a code:
// first the bare codes, then the short name and the office, then the long name once the client's
// document has 02 at column 40.
TEST_F(ModelCheck, NamesItsOwnBorrowerAndNoEarlierOne) {
  use_model({"{NOMBRECLIENTE}", "{NUMEROPRESTAMO}    {OFICINA}", "{GLOSACONTABLE}"});
  store<LoanAccountingEntryFile>({voucher_entry("11", "1", 1)});
  store_header();
  print_check();
  EXPECT_EQ(take_printed(),
            (Strings{"00004711", "01-2024 0003/000127 001", "DESEMBOLSO", "<end>"}));

  store<ClientFile>({from_text<ClientRecord>(line_of({{1, "000100004711"},
                                                      {17, "SHORT"},
                                                      {52, "LONG"},
                                                      {92, "NAME"},
                                                      {344, "003"},
                                                      {461, "K"}}))});
  store<OfficeFile>({from_text<OfficeRecord>("0001003PISAC")});
  print_check();
  EXPECT_EQ(take_printed(), (Strings{"SHORT", "01-2024 0003/000127 PISAC", "DESEMBOLSO", "<end>"}));

  store<ClientDocumentFile>({from_text<ClientDocumentRecord>(line_of({{1, "0001K"}, {40, "02"}}))});
  print_check();
  EXPECT_EQ(take_printed().front(), line_of({{1, "LONG"}, {41, "NAME"}}));

  // This document has no loan entry. Borrower, loan and office turn blank instead of keeping the
  // values of the call before, while the gloss placeholder stays as text.
  check.document_number = "0000000076";
  print_check();
  EXPECT_EQ(take_printed(), (Strings{"", "", "{GLOSACONTABLE}", "<end>"}));
}

// With CT after the settings, the voucher closes with its own ruled totals, and a later {TOTALES}
// is just blanked. Without CT, the totals come at the first {TOTALES} after the voucher; one that
// stands before it has nothing to add up and is blanked too.
TEST_F(ModelCheck, PrintsTheVoucherAndItsTotals) {
  store_voucher();
  const std::string debit = line_of({{1, "14 01"}, {32, "PRESTAMOS"}, {94, "1,300.00"}});
  const std::string credit = line_of({{1, "11"}, {32, "No registrada"}, {109, "1,234.50"}});

  use_model({VOUCHER + std::string{" CT"}, "{TOTALES}a"});
  print_check();
  EXPECT_EQ(take_printed(),
            (Strings{debit, credit, line_of({{90, "------------   ------------"}}),
                     line_of({{32, "TOTAL"}, {94, "1,300.00"}, {109, "1,234.50"}}),
                     line_of({{90, "============   ============"}}), "         a", "<end>"}));

  use_model({"{TOTALES}b", VOUCHER, "{TOTALES}c"});
  print_check();
  EXPECT_EQ(take_printed(),
            (Strings{"         b", debit, credit, line_of({{94, "1,300.00"}, {109, "1,234.50"}}),
                     "         c", "<end>"}));

  // A setting out of its place, not made of digits or beyond the line is no setting.
  use_model({"{POLIZACONTABLE}CUENTA=001 NOMBRE=0x2 CARGOS=010  ABONOS=105", "{TOTALES}",
             line_of({{100, "{POLIZACONTABLE}CUENT"}})});
  // CUENTA and CARGOS still hold, so the debit ends in column 21. The second blank before ABONOS
  // shifts that setting by one column, which drops the credit amounts. The last model line is cut
  // at column 120, in the middle of CUENTA, and prints nothing.
  print_check();
  EXPECT_EQ(take_printed(),
            (Strings{"14 01        1,300.00", "11", line_of({{14, "1,300.00"}}), "", "<end>"}));
}

TEST_F(ModelCheck, ThatWouldBeWrongIsNeitherPrintedNorMarked) {
  struct Case {
    std::string line;
    Cents amount;
    const char *date, *message;
  };
  store<LoanAccountingEntryFile>(
      {voucher_entry("1", "1", 600'000'000'00), voucher_entry("2", "1", 600'000'000'00)});
  // The colon follows 9 in the character set, so a month of "0:" would pass for 10 if its
  // characters were turned into a number unchecked. In the last case each entry of 600000000.00
  // just fits its 12 columns, but their total of 1200000000.00 needs 13.
  for (const Case& c : std::vector<Case>{
           {"", 1, "20241305", "mes"},
           {"", 1, "20240005", "mes"},
           {"", 1, "20240:05", "mes"},
           {"{MONTO}", 1'000'000'000'00, "20240305", "no cabe"},
           {"{IMPORTE   }", 444'444'444'444'44, "20240305", "en letras"},
           {line_of({{90, "{IMPORTE   }"}}), 1'234'50, "20240305", "corta"},
           {"{POLIZACONTABLE}CUENTA=001 NOMBRE=032 CARGOS=120", 1, "20240305", "corta"},
           {VOUCHER + std::string{" CT"}, 1, "20240305", "no cabe"},
       }) {
    // The line "first" is good by itself. That it isn't printed either shows that the whole check
    // is made up before anything is sent.
    use_model({"first", c.line});
    check.check_amount = c.amount;
    check.movement_date = c.date;
    print_check();
    EXPECT_THAT(take_failure(), HasSubstr(c.message)) << c.line;
    EXPECT_EQ(take_printed(), Strings{}) << c.line;
  }
  EXPECT_EQ(marks(), "N");
}

// The words fit from column 89 and are refused from column 90. With its commas 12,345,678.90 would
// need 13 columns, so it is printed without them. The last amount passes because its {MONTO}
// shares a line with a voucher that has no settings, and that line prints nothing.
TEST_F(ModelCheck, IsNotRefusedForAnAmountThatFitsOrThatItDoesNotPrint) {
  use_model({line_of({{89, "{IMPORTE   }"}})});
  print_check();
  EXPECT_EQ(take_printed(), (Strings{line_of({{89, WORDS}}), "<end>"}));

  use_model({"{MONTO}"});
  check.check_amount = 12'345'678'90;
  print_check();
  EXPECT_EQ(take_printed(), (Strings{" 12345678.90", "<end>"}));

  use_model({"{AN}", "{POLIZACONTABLE} {MONTO}"});
  check.check_amount = 444'444'444'444'44;
  print_check();
  EXPECT_EQ(take_printed(), (Strings{"2024", "<end>"}));
}

// A failed read must not pass for the end of the model or of the entries, or a shortened check
// would be printed and marked.
TEST_F(ModelCheck, FailsOnAReadErrorInTheModelOrInTheLoanEntries) {
  store_header();
  store_voucher();
  use_model({"{GLOSACONTABLE}", VOUCHER});
  {
    int reads = 0;
    const FileHandlerFaults faults{[&](unsigned operation, std::string_view) {
      return operation == RT_FILE_READ_NEXT && ++reads == 2 ? "30" : "";
    }};
    print_check();
    EXPECT_THAT(take_failure(), HasSubstr("modelo"));
  }
  // One read for the borrower, one for the gloss, six for the voucher.
  for (int failing = 1; failing <= 8; ++failing) {
    int reads = 0;
    const Interceptor entries{"WIMOA267", [&](Call& call) {
                                // The real read runs first and just its status is replaced, so the
                                // failure comes at a known entry.
                                call.forward();
                                if (++reads == failing) call.at<StatusCode>(7) = 2;
                              }};
    print_check();
    EXPECT_THAT(take_failure(), HasSubstr("asientos")) << failing;
  }
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(marks(), "N");
}

// Two dots inside a name are allowed; as a step up they are not. A name that is refused, missing
// or empty is no failure: the check comes out without a model, with the amount at column 78 of its
// first line.
TEST_F(ModelCheck, ComesOnlyFromWithinTheModelsFolder) {
  write_file(R"(D:\keld\SECRET)", "secret");
  write_model(R"(banco\A..B)", {"inside"});
  write_model("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {"long"});
  const auto first_line_with = [&](std::string_view name) {
    name_model(name);
    print_check();
    return take_printed().at(0);
  };
  EXPECT_EQ(first_line_with(R"(banco\A..B)"), "inside");
  EXPECT_EQ(first_line_with("ABCDEFGHIJKLMNOPQRSTUVWXYZ.TXT"), "long");
  for (const char* name : {R"(..\SECRET)", "banco/../../SECRET", "NONE", ""}) {
    EXPECT_EQ(first_line_with(name), line_of({{78, "1,234.50"}})) << name;
  }
  // A name with a drive has to be turned down before the disk is asked about it.
  const Interceptor exist{"EXIST", [](Call& call) {
                            EXPECT_THAT(call.text(0), testing::Not(HasSubstr("C:X")));
                            call.forward();
                          }};
  EXPECT_EQ(first_line_with("C:X"), line_of({{78, "1,234.50"}}));
}

}  // namespace
}  // namespace treasury::test
