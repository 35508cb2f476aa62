// A run of the daily cash report: what it selects, calls and leaves behind, and its pages.
#include "records/saver_record.h"
#include "tests/daily_cash/daily_cash_fixture.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using DailyCashRun = DailyCashTest;

CashMovementRecord at(const char* company, const char* date, const char* office, Cents cents,
                      const char* kind = "002/01") {
  auto record = movement(kind, {cents});
  record.company_code = company;
  record.movement_date = date;
  record.office_code = office;
  return record;
}

Strings detail_totals(const Strings& lines) {
  return columns_of(lines, "000101", 177, 196);
}

TEST_F(DailyCashRun, SelectsByCompanyDateAndOfficeOnEitherKey) {
  common_area.company_code = "0002";
  report_of({at("0000", "20240305", "001", 9'00), at("0001", "20240304", "001", 1'00),
             at("0001", "20240305", "001", 2'00), at("0001", "20240305", "001", 9'00, "001/01"),
             at("0001", "20240305", "002", 3'00), at("0001", "20240306", "002", 4'00),
             at("0002", "20240305", "002", 9'00)});
  for (const char* flag : {"N", "S"}) {
    per_cashier = flag;
    const auto selected = [&](const char* from, const char* to, const char* only_office) {
      date_from = from, date_to = to, office = only_office;
      const Strings lines = report();
      EXPECT_EQ(columns_of(lines, "TOTAL INGRESOS", 100, 119), detail_totals(lines));
      return detail_totals(lines);
    };
    EXPECT_THAT(selected("00000000", "00000000", "000"),
                ElementsAre("1.00", "2.00", "3.00", "4.00"));
    EXPECT_THAT(selected("20240305", "20240305", "000"), ElementsAre("2.00", "3.00"));
    EXPECT_THAT(selected("20240305", "00000000", "002"), ElementsAre("3.00", "4.00"));
    office = "003";
    EXPECT_EQ(report(), Strings{});
  }
}

TEST_F(DailyCashRun, ThePerCashierFlagChoosesTheKeyAndOnlyACapitalSShowsTheLabel) {
  report_of({movement("002/01")});
  date_from = "20240301";
  std::string first_read;
  const Interceptor reads{"VORPA15", [&](Call& call) {
                            if (call.text(1) == "00009") {
                              first_read = std::string{call.text(12)} + ' ';
                              first_read += call.text(13);
                              first_read += call.text(call.text(12) == "0001" ? 3 : 6);
                            }
                            call.forward();
                          }};
  const auto run_with = [&](const char* flag) {
    per_cashier = flag;
    const std::string cashier = columns(report().at(4), 1, 26);
    return Strings{std::string{per_cashier}, first_read, cashier};
  };
  const std::string key_1 = "0001 00r000120240301" + std::string(41, '0');
  const std::string key_3 = "0003 00r000120240301" + std::string(42, '0');
  EXPECT_EQ(run_with("S"), (Strings{"S", key_1, "CAJERO/OPERADOR : 00000011"}));
  EXPECT_EQ(run_with("n"), (Strings{"N", key_3, ""}));
  EXPECT_EQ(run_with("s"), (Strings{"S", key_1, "00000011"}));
}

TEST_F(DailyCashRun, AMissingFileLeavesAnEmptyJobAndTheAuditRecord) {
  EXPECT_EQ(report(), Strings{});
  EXPECT_THAT(std::string{text_of(last_job(common_area).header)}, testing::HasSubstr("WIMOT57 "));
  EXPECT_EQ(common_area.current_program_id, "DRALT194");
  EXPECT_EQ(text_of(audit_log().back()).substr(262, 9), "vorpt23a ");
}

TEST_F(DailyCashRun, AFailedReadPrintsNoTotalsAndLeavesNoneToTheNextRun) {
  const Strings whole = report_of({movement("005/01", {1'00}), movement("005/01", {2'00})});
  {
    const Interceptor failing{"VORPA15", [](Call& call) {
                                if (call.text(1) != "00006") return call.forward();
                                call.at<StatusCode>(11) = 3;
                              }};
    const Strings cut = report();
    EXPECT_EQ(cut, Strings(whole.begin(), whole.begin() + 13));
  }
  EXPECT_EQ(report(), whole);
}

TEST_F(DailyCashRun, ClosesItsModulesInOrderAndOnlyTheSaverFileThatItReads) {
  store<AlternateSaverFile>({record_with<SaverFile>({{1, "000100500100000001237OTRO TITULAR"}})});
  auto unnamed = movement("008/01");
  unnamed.account_number = "";
  auto without_concept = movement("003/01");
  without_concept.concept_code = "0000";
  without_concept.movement_description = "";
  store<CashMovementFile>({without_concept, unnamed});

  for (const std::string savers : {"BEXUA02", "BEXUA110"}) {
    common_area.calling_option_code = savers == "BEXUA110" ? "DRaLT131" : "DRALT131";
    CallLog log{"VORPA15", "Naltr45", "WIMOA58", "WIMOA190", "BEXUA02", "BEXUA110",
                "BEXUA04", "BEXUA33", "BEXUA50", "NALTA01",  "NALTA08", "NALTA10",
                "ZAFEA01", "LUDAA02", "GUMBA05", "GUMBA10",  "DRALA15", "Jupsa04"};
    const Strings lines = report();
    EXPECT_EQ(
        log.take(),
        (Strings{"VORPA15 9", "Naltr45",   "GUMBA05 5", "NALTA01 5", "BEXUA50 5",  savers + " 5",
                 "VORPA15 6", "Naltr45",   "VORPA15 6", "WIMOA58 1", "WIMOA190 1", savers + " 1",
                 "NALTA01 1", "ZAFEA01 1", "VORPA15 1", "NALTA01 1", "NALTA10 1",  "BEXUA04 1",
                 "BEXUA33 1", "LUDAA02 1", "GUMBA05 1", "GUMBA10 1", "DRALA15 1",  "Jupsa04 2"}));
    EXPECT_EQ(lines_with(lines, "OTRO TITULAR").size(), savers == "BEXUA110" ? 1 : 0);
    EXPECT_EQ(columns_of(lines, "-VARIOS", 1, 53), Strings{"-VARIOS"});
  }
}

TEST_F(DailyCashRun, AGroupWithoutOfficeCashierOrConceptInheritsNoLabel) {
  auto named = movement("005/01", {1'00});
  named.concept_code_2 = "0007";
  auto unnamed = at("0001", "20240306", "000", 2'00, "005/01");
  unnamed.cashier_code = "00000000";
  unnamed.income_expense = "0";
  unnamed.concept_code = "9999";
  per_cashier = "S";
  const Strings lines = report_of({named, unnamed});

  EXPECT_THAT(columns_of(lines, "HORA.-", 1, 25), ElementsAre("001", ""));
  EXPECT_THAT(columns_of(lines, "MOVIMIENTOS DEL", 19, 63),
              ElementsAre("00000011  OPERADOR NO REGISTRADO", ""));
  EXPECT_EQ(lines_with(lines, "****").size(), 1);
  EXPECT_THAT(columns_of(lines, "02|              TOTAL ", 21, 45),
              ElementsAre("CODIGO CONCEPTO NO EXISTE", "GLOSA", "", ""));
}

TEST_F(DailyCashRun, AnUnknownModuleHasABlankTitleAndZeroAmountsHaveNoTotal) {
  const Strings lines = report_of({movement("010/01")});
  EXPECT_THAT(Strings(lines.begin() + 9, lines.end()),
              ElementsAre("02|", "01|", "02|0010  GLOSA", testing::HasSubstr("000101")));
}

TEST_F(DailyCashRun, TheLineThatOverfillsAPageStaysOnIt) {
  store<CashMovementFile>({movement("002/01", {1'00}), movement("002/01", {2'00})});
  const auto controls_with = [&](int lines_per_page) {
    common_area.compressed_lines_per_page = lines_per_page;
    const Strings lines = report();
    std::string controls;
    for (std::size_t i = 0; i < lines.size(); i += lines[i].starts_with("99") ? 9 : 1) {
      controls += lines[i].starts_with("99") ? 'H' : lines[i][1];
    }
    return controls;
  };
  // Title, underline, concept, two details and total, then the summary with its doubled captions.
  EXPECT_EQ(controls_with(24), "H212112020211");
  EXPECT_EQ(controls_with(23), "H212112020211H");
  EXPECT_EQ(controls_with(15), "H21211H202021H1");
  EXPECT_EQ(controls_with(10), "H21H2H11H2H02H02H11H");
}

TEST_F(DailyCashRun, APageOf99LinesIsNeverFull) {
  common_area.compressed_lines_per_page = 99;
  const Strings lines = report_of({120, movement("002/01", {1'00})});
  EXPECT_EQ(lines_with(lines, "PAGINA.-").size(), 1);
  EXPECT_EQ(columns_of(lines, "TOTAL GLOSA", 174, 193), Strings{"120.00"});
}

}  // namespace
}  // namespace treasury::test
