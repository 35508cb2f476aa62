// Each listing line by line, with every column filled to its width somewhere.
#include "tests/listings/listing_fixture.h"

namespace treasury::test {
namespace {

// Runs four listings over stored records and compares every printed line with cells placed at
// their columns. The records are chosen to fill a column, leave it blank, or fall on or just
// outside the period from 5 March to 10 April 2024. Each test stores first, lists next, and then
// checks the lines together with the names the run left behind. The cells here are those that
// several listings share.
constexpr Cell COMPANY{1, "COOPERATIVA DE AHORRO Y CREDITO"};
constexpr Cell TOWN{1, "VALLE VERDE"};
constexpr Cell BANK_TITLE{1, "           BANCO              "};
constexpr Cell ACCOUNT_TITLE{32, "  CUENTA CORRIENTE  "};
constexpr Cell NUMBER_TITLE{53, "No. CHEQUE"};
constexpr Cell ANDINO{1, "BANCO ANDINO"};

// Fifty characters fill one line of a reason, so a reason built of pieces shows where it is
// broken.
std::string piece(char letter) {
  return std::string(50, letter);
}

class ListingColumnsTest : public ListingFixture {
 protected:
  // Under this code the headings below carry PRACTICAS.
  ListingColumnsTest() { common_area.environment_code = "2"; }

  /// The job's pitch, width and program, the common area's program, and the audit record's.
  std::string names(const SpooledJob& job) {
    // Thirteen bytes of the job's header: "15129VORPT18A" is pitch 15, width 129 and the program.
    // The audit part reads the last record, so this must follow the listing and precede any other
    // run.
    return std::string{text_of(job.header).substr(187, 13)} + '|' +
           std::string{common_area.current_program_id.trimmed()} + '|' +
           std::string{audit_log().back().program_name.trimmed()};
  }
};

TEST_F(ListingColumnsTest, IssuedChecks) {
  // Amounts are in hundredths. The first fills its column; the second is negative and prints as
  // .45 without a sign, yet is taken off the total: 123.45 less .45 ends in 123.00. A zero amount
  // prints as blank. The reference of 32 characters is cut to 31 and so reaches right up to the
  // date.
  store<BankMovementFile>({
      issued(SOLES, "20240305", 1, 123'456'789'012'345, "UNA REFERENCIA DEMASIADO EXTENSA"),
      issued(SOLES, "20240331", 2, -45, "DEVUELTO"),
      issued(DOLLARS, "20240310", 3, 0),
      issued(NOT_ON_FILE, "20240310", 4, 100'000),
      issued(EUROS, "20240310", 5, 50),
  });
  // Lines come grouped by account, each group closed by its own count and total. The last account
  // shows the codes 007 and 009 where the others have a bank name and a currency sign.
  const SpooledJob job = list(VORPT18A);

  // As long as the width in the job's header, 129.
  const std::string rule(129, '-');
  constexpr Cell COUNT{46, "No. DE CHEQUES GIRADOS    : "};
  // clang-format off
  EXPECT_EQ(job.lines(), (Strings{
      line_with("99", {COMPANY, {75, "PRACTICAS"}, {112, "PAGINA.-"}, {124, "     1"}}),
      line_with("01", {TOWN, {112, "FECHA.-"}, {120, " 5/03/2024"}}),
      line_with("01", {{112, "HORA.-"}, {125, " 9:07"}}),
      line_with("02", {{42, "  CHEQUES GIRADOS DEL "}, {65, " 5/03/2024"}, {75, " AL"},
                       {79, "10/04/2024"}}),
      "02|" + rule,
      line_with("01", {BANK_TITLE, ACCOUNT_TITLE, NUMBER_TITLE,
                       {64, "          REFERENCIA          "}, {95, "   FECHA  "},
                       {110, " IMPORTE DEL CHEQUE "}}),
      line_with("01", {{95, " DE  GIRO "}}),
      "01|" + rule,
      line_with("01", {ANDINO, {32, "191-SOLES"}, {53, "0000000001"},
                       {64, "UNA REFERENCIA DEMASIADO EXTENS"}, {95, " 5/03/2024"}, {106, "S/."},
                       {110, "1,234,567,890,123.45"}}),
      line_with("01", {ANDINO, {32, "191-SOLES"}, {53, "0000000002"}, {64, "DEVUELTO"},
                       {95, "31/03/2024"}, {106, "S/."}, {127, ".45"}}),
      line_with("01", {COUNT, {80, "2"}, {110, "1,234,567,890,123.00"}}),
      line_with("01", {ANDINO, {32, "193-DOLARES"}, {53, "0000000003"}, {95, "10/03/2024"},
                       {106, "US$"}}),
      line_with("01", {COUNT, {80, "1"}}),
      line_with("01", {ANDINO, {32, "195-CERRADA"}, {53, "0000000004"}, {95, "10/03/2024"},
                       {106, "S/."}, {122, "1,000.00"}}),
      line_with("01", {COUNT, {80, "1"}, {122, "1,000.00"}}),
      line_with("01", {{1, "007"}, {32, "700-EUROS"}, {53, "0000000005"}, {95, "10/03/2024"},
                       {106, "009"}, {127, ".50"}}),
      line_with("01", {COUNT, {80, "1"}, {127, ".50"}}),
  }));
  // clang-format on
  EXPECT_EQ(names(job), "15129VORPT18A|VORPT18A|vorpt18a");
}

TEST_F(ListingColumnsTest, DeliveredChecks) {
  auto not_a_plain_check = issued(DOLLARS, "20240101", 2, 999);
  // With this extension the movement no longer supplies an amount: the check is still listed and
  // counted, but its amount is blank and its 999 is missing from the total.
  not_a_plain_check.document_extension = "X";
  // The movements date from January, outside the period, so it is the delivery date that selects a
  // check. The total is 250,075 + 25 = 250,100, printed as 2,501.00.
  store<BankMovementFile>({issued(DOLLARS, "20240101", 1, 250'075), not_a_plain_check,
                           issued(DOLLARS, "20240101", 3, 25)});
  // The first and last day of the period, which both count as inside.
  store<CheckDeliveryFile>({delivered(DOLLARS, "20240305", 1), delivered(DOLLARS, "20240305", 2),
                            delivered(DOLLARS, "20240410", 3)});
  const SpooledJob job = list(VORPT16A);

  const std::string rule(145, '-');
  constexpr Cell ACCOUNT{32, "193-DOLARES"};
  // One cell for two columns: the name takes 64 to 93 and the document 95 to 110, right up to the
  // date at 111.
  constexpr Cell PAYEE{64, "MARIA DEL CARMEN QUISPE HUAMAN PASAPORTE 123456"};
  // clang-format off
  EXPECT_EQ(job.lines(), (Strings{
      line_with("99", {COMPANY, {83, "PRACTICAS"}, {128, "PAGINA.-"}, {140, "     1"}}),
      line_with("01", {TOWN, {128, "FECHA.-"}, {136, " 5/03/2024"}}),
      line_with("01", {{128, "HORA.-"}, {141, " 9:07"}}),
      line_with("02", {{50, "CHEQUES ENTREGADOS DEL "}, {73, " 5/03/2024"}, {83, " AL"},
                       {87, "10/04/2024"}}),
      "02|" + rule,
      line_with("01", {BANK_TITLE, ACCOUNT_TITLE, NUMBER_TITLE,
                       {64, "         ENTREGADO A:         "}, {95, " DOC.IDENTIDAD "},
                       {111, "   FECHA  "}, {126, " IMPORTE DEL CHEQUE "}}),
      line_with("01", {{111, "DE ENTREGA"}}),
      "01|" + rule,
      line_with("01", {ANDINO, ACCOUNT, {53, "0000000001"}, PAYEE, {111, " 5/03/2024"},
                       {122, "US$"}, {138, "2,500.75"}}),
      line_with("01", {ANDINO, ACCOUNT, {53, "0000000002"}, PAYEE, {111, " 5/03/2024"},
                       {122, "US$"}}),
      line_with("01", {ANDINO, ACCOUNT, {53, "0000000003"}, PAYEE, {111, "10/04/2024"},
                       {122, "US$"}, {143, ".25"}}),
      line_with("01", {{46, "No. DE CHEQUES ENTREGADOS : "}, {80, "3"}, {138, "2,501.00"}}),
  }));
  // clang-format on
  EXPECT_EQ(names(job), "15145VORPT16 |VORPT16|vorpt16a");
}

TEST_F(ListingColumnsTest, VoidedChecks) {
  // The first reason fills three lines, and only the first of them repeats the bank, account and
  // number. In the second, the blank middle piece is left out, so FIN follows directly. The
  // ten-digit replacement number takes columns 76 to 85 and touches the reason; the second check
  // has none, and its column stays blank.
  store<VoidedCheckFile>({
      voided(SOLES, 20240305, 1, "2", piece('A') + piece('B') + piece('C'), 9'876'543'210),
      voided(SOLES, 20240410, 2, "2", piece('D') + piece(' ') + "FIN"),
  });
  const SpooledJob job = list(VORPT31A);

  const std::string rule(135, '-');
  // clang-format off
  EXPECT_EQ(job.lines(), (Strings{
      line_with("99", {COMPANY, {78, "PRACTICAS"}, {118, "PAGINA.-"}, {130, "     1"}}),
      line_with("01", {TOWN, {118, "FECHA.-"}, {126, " 5/03/2024"}}),
      line_with("01", {{118, "HORA.-"}, {131, " 9:07"}}),
      line_with("02", {{45, " CHEQUES ANULADOS DEL "}, {68, " 5/03/2024"}, {78, " AL"},
                       {82, "10/04/2024"}}),
      "02|" + rule,
      line_with("01", {BANK_TITLE, ACCOUNT_TITLE, NUMBER_TITLE, {64, "ANULADO EL"},
                       {75, "NUEVO CHE."}, {86, "                 M  O  T  I  V  O"}}),
      line_with("01", {{86, "                 DE LA ANULACION "}}),
      "01|" + rule,
      line_with("01", {ANDINO, {32, "191-SOLES"}, {53, "0000000001"}, {64, " 5/03/2024"},
                       {76, "9876543210"}, {86, piece('A')}}),
      line_with("01", {{86, piece('B')}}),
      line_with("01", {{86, piece('C')}}),
      line_with("01", {ANDINO, {32, "191-SOLES"}, {53, "0000000002"}, {64, "10/04/2024"},
                       {86, piece('D')}}),
      line_with("01", {{86, "FIN"}}),
      line_with("01", {{51, "No. DE CHEQUES ANULADOS   : "}, {85, "2"}}),
  }));
  // clang-format on
  EXPECT_EQ(names(job), "15135VORPT31A|VORPT31A|vorpt31a");
}

TEST_F(ListingColumnsTest, VoidedVouchers) {
  // Only two of the five are listed. Those of 4 March and 11 April miss the period by a day, and
  // the one under "0000" is left out although its date lies inside. Voucher number 0 still prints
  // as 0, and the fifteen-digit one fills its column.
  store<VoidedVoucherFile>({
      voucher("0000", 1, "20240310"),
      voucher("0001", 0, "20240305", piece('A') + piece('B') + piece(' ') + piece('D')),
      voucher("0001", 5, "20240304"),
      voucher("0001", 6, "20240411"),
      voucher("0002", 123'456'789'012'345, "20240410", std::string(200, ' ') + piece('E'), 77),
  });
  // The last reason opens with 200 blanks, which are four blank pieces: all are left out, and the
  // fifth goes on a line of its own below the voucher instead of beside it.
  const SpooledJob job = list(VORPT32A);

  // Longer than the width of 093 in this job's header, so neither can be worked out from the other
  // here.
  const std::string rule(135, '-');
  // clang-format off
  EXPECT_EQ(job.lines(), (Strings{
      line_with("99", {COMPANY, {55, "PRACTICAS"}, {76, "PAGINA.-"}, {88, "     1"}}),
      line_with("01", {TOWN, {76, "FECHA.-"}, {84, " 5/03/2024"}}),
      line_with("01", {{76, "HORA.-"}, {89, " 9:07"}}),
      line_with("02", {{24, "VOUCHER ANULADOS DEL  "}, {47, " 5/03/2024"}, {57, " AL"},
                       {61, "10/04/2024"}}),
      "02|" + rule,
      line_with("01", {{1, "NUMERO  VOUCHER"}, {17, "ANULADO EL"}, {28, "REEMPLAZADO POR"},
                       {44, "                 M  O  T  I  V  O"}}),
      line_with("01", {{28, "VOUCHER NUMERO "}, {44, "                 DE LA ANULACION "}}),
      "01|" + rule,
      line_with("01", {{15, "0"}, {17, " 5/03/2024"}, {44, piece('A')}}),
      line_with("01", {{44, piece('B')}}),
      line_with("01", {{44, piece('D')}}),
      line_with("01", {{1, "123456789012345"}, {17, "10/04/2024"}, {41, "77"}}),
      line_with("01", {{44, piece('E')}}),
      line_with("01", {{30, "No. DE VOUCHERS ANULADOS  : "}, {64, "2"}}),
  }));
  // clang-format on
  EXPECT_EQ(names(job), "10093VORPT32A|VORPT32A|vorpt32a");
}

TEST_F(ListingColumnsTest, ALineBreakInAReasonIsABlankInTheTextCopy) {
  // The listing writes a text copy only with the switch on, and the copy needs its folder.
  make_folder(R"(D:\KELD\TEXTOS)");
  common_area.text_copy_switch = "S";
  {
    // Written by a program that leaves line breaks in the reason.
    const Interceptor keeping_line_breaks{"QUITA", [](Call&) {}};
    // Stored while QUITA does nothing, so the breaks reach the file. The block ends before the
    // listing runs, which therefore meets QUITA as it normally is.
    store<VoidedVoucherFile>({voucher("0001", 7, "20240310", "PAGO\r\nDOBLE\n\nDEL MES")});
  }
  const SpooledJob job = list(VORPT32A);

  // The spool keeps the line as the listing printed it; its copy holds it on one line.
  const std::string reason_line = line_with("01", {{15, "7"}, {17, "10/03/2024"}, {44, "PAGO"}});
  // Eight heading lines come first, so index 8 is the first voucher.
  EXPECT_EQ(job.lines().at(8), reason_line + "\r\nDOBLE\n\nDEL MES");
  Strings copied_lines = job.texts();
  // Each break character becomes one blank, so "\r\n" and "\n\n" both turn into two and the line
  // keeps its length.
  copied_lines.at(8) = text_with({{15, "7"}, {17, "10/03/2024"}, {44, "PAGO  DOBLE  DEL MES"}});
  std::string copy;
  for (const std::string& line : copied_lines) copy += line + "\r\n";
  // Compared byte for byte, with a line end after the last line too.
  EXPECT_EQ(read_file(job.text_copy_path), copy);
}

}  // namespace
}  // namespace treasury::test
