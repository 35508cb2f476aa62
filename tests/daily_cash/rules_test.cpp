// The rules for one movement: its signs, its payment-form columns and its place in the summary.
#include "tests/daily_cash/daily_cash_fixture.h"

namespace treasury::test {
namespace {

class DailyCashRules : public DailyCashTest {
 protected:
  static std::string detail_of(const Strings& lines) { return lines_with(lines, "000101").at(0); }

  /// The cash row's income, expense and balance.
  static Strings cash_row(const Strings& lines) {
    const std::string expense = lines_with(lines, "TOTAL EGRESOS").at(0);
    return {columns_of(lines, "TOTAL INGRESOS", 100, 119).at(0), columns(expense, 100, 119),
            columns(expense, 121, 140)};
  }
};

TEST_F(DailyCashRules, ReversalsChangeSignAndSomeChangeSide) {
  struct Case {
    const char *kind, *side, *total, *printed_side;
  };
  // Amounts 1 to 5 are 1, 2, 4, 8 and 16; a loan adds 32 and 64, and some modules drop the 1.
  for (const auto& [kind, side, total, printed_side] :
       std::initializer_list<Case>{{"003/04", "2", "-30.00", "E"},
                                   {"003/05", "1", "-30.00", "I"},
                                   {"003/06", "1", "-30.00", "I"},
                                   {"003/07", "2", "-30.00", "E"},
                                   {"003/19", "2", "-30.00", "E"},
                                   {"003/13", "2", "30.00", "E"},
                                   {"004/07", "2", "-127.00", "I"},
                                   {"004/13", "2", "-127.00", "I"},
                                   {"004/05", "2", "127.00", "E"},
                                   {"005/96", "2", "-31.00", "I"},
                                   {"005/97", "1", "-31.00", "E"},
                                   {"005/02", "1", "31.00", "I"},
                                   {"007/02", "2", "-30.00", "E"},
                                   {"008/05", "1", "-30.00", "I"},
                                   {"008/06", "2", "-30.00", "E"},
                                   {"002/04", "1", "31.00", "I"}}) {
    SCOPED_TRACE(kind);
    auto one = movement(kind, {1'00, 2'00, 4'00, 8'00, 16'00, 32'00, 64'00});
    one.income_expense = side;
    const Strings lines = report_of({one});
    EXPECT_EQ(columns_of(lines, "02|              TOTAL ", 174, 193).back(), total);
    EXPECT_EQ(columns(lines.at(8), 92, 93), printed_side);
  }
}

TEST_F(DailyCashRules, TheSummaryCountsAMovementOnTheSideOfWhatItReverses) {
  struct Case {
    const char *kind, *currency, *concept_code, *side, *income, *expense;
  };
  for (const auto& [kind, currency, concept_code, side, income, expense] :
       std::initializer_list<Case>{{"003/04", "000", "0010", "2", "-5.00", "0.00"},
                                   {"003/15", "000", "0010", "1", "0.00", "5.00"},
                                   {"003/05", "000", "0010", "1", "0.00", "-5.00"},
                                   {"003/19", "000", "0010", "2", "-5.00", "0.00"},
                                   {"003/06", "000", "0010", "1", "0.00", "-5.00"},
                                   {"003/07", "000", "0010", "2", "-5.00", "0.00"},
                                   {"008/05", "840", "0010", "2", "-5.00", "0.00"},
                                   {"008/06", "840", "0010", "1", "0.00", "-5.00"},
                                   {"008/05", "000", "0010", "1", "0.00", "-5.00"},
                                   {"008/06", "000", "0010", "2", "-5.00", "0.00"},
                                   {"006/01", "000", "0000", "2", "5.00", "0.00"},
                                   {"003/15", "000", "0000", "2", "5.00", "0.00"},
                                   {"003/05", "000", "0000", "2", "-5.00", "0.00"}}) {
    SCOPED_TRACE(std::string{kind} + ' ' + currency + ' ' + concept_code);
    auto one = movement(kind, {0, 5'00});
    one.currency_code = currency;
    one.concept_code = concept_code;
    one.income_expense = side;
    EXPECT_THAT(cash_row(report_of({one})), testing::ElementsAre(income, expense, testing::_));
  }
}

TEST_F(DailyCashRules, TheCashBalanceIsTheDifferenceOfTheMagnitudes) {
  const auto row_with_expense = [&](Cents cents) {
    auto expense = movement("002/01", {cents});
    expense.income_expense = "2";
    return cash_row(report_of({movement("002/01", {1'000'00}), expense}));
  };
  EXPECT_EQ(row_with_expense(300'00), (Strings{"1,000.00", "300.00", "700.00"}));
  EXPECT_EQ(row_with_expense(-300'00), (Strings{"1,000.00", "-300.00", "700.00"}));
  EXPECT_EQ(row_with_expense(1'000'00), (Strings{"1,000.00", "1,000.00", ""}));
}

TEST_F(DailyCashRules, SomeMovementsCountInOneSummaryOrInNone) {
  auto check = movement("004/01", {5'00});
  check.payment_form = "1";
  check.counterpart_module = "003";
  auto in_kind = movement("004/01", {5'00});
  in_kind.payment_form = "9";
  auto without_side = movement("004/01", {5'00});
  without_side.income_expense = "3";

  EXPECT_EQ(lines_with(report_of({check, in_kind, without_side}), "RESUMEN"), Strings{});
  per_cashier = "S";
  const Strings lines = report();
  EXPECT_EQ(columns_of(lines, "CHEQUES", 70, 140), Strings{"CHEQUES"});
  EXPECT_EQ(columns_of(lines, "TOTAL INGRESOS", 100, 119), Strings{"5.00"});
}

TEST_F(DailyCashRules, PaymentFormColumns) {
  constexpr const char* BANK = "002 191-55               0000000777";
  constexpr const char* ORDER = "O.P                      0000000777";
  struct Case {
    const char *kind, *form, *counterpart, *shown;
    const char* document = "0000000777";
  };
  for (const auto& [kind, form, counterpart, shown, document] : std::initializer_list<Case>{
           {"002/01", "0", "003", BANK},
           {"002/01", "1", "001", BANK},
           {"002/01", "1", "003", ""},
           {"002/01", "2", "001", "CHV 191-55"},
           {"002/01", "6", "001", "OPA 191-55"},
           {"002/01", "7", "001", "PLA 191-55"},
           {"002/01", "8", "001", "DER 191-55"},
           {"002/01", "9", "001", "BIE 191-55"},
           {"002/20", "X", "001", ""},
           {"003/01", "0", "001", "002 191-55               0000000000", "0000000000"},
           {"003/01", "1", "001", "", "0000000000"},
           {"003/01", "0", "001", ORDER},
           {"003/01", "X", "001", ORDER},
           {"003/01", "2", "001", "CHV 191-55"},
           {"003/01", "3", "001", "EFECTIVO"},
           {"003/15", "4", "003", ORDER},
           {"003/15", "4", "001", "COM 191-55"},
           {"003/15", "5", "003", "TRA 191-55"},
           {"003/20", "3", "001", ORDER},
           {"003/20", "5", "001", ORDER},
           {"003/20", "6", "001", "OPA 191-55"},
           {"005/01", "1", "001", "002 191-55          0000000777"},
           {"006/01", "0", "001", ""},
           {"006/01", "1", "001", ""},
           {"006/01", "5", "001", "TRA 191-55"},
           {"008/01", "0", "001", ""},
           {"008/01", "1", "003", "CHE 0000000777"},
           {"008/01", "4", "001", "COM 0000000777"}}) {
    SCOPED_TRACE(std::string{kind} + " form " + form + " counterpart " + counterpart);
    auto one = movement(kind);
    one.payment_form = form;
    one.counterpart_module = counterpart;
    one.account_number = "191-55";
    one.check_number = document;
    EXPECT_EQ(columns(detail_of(report_of({one})), 55, one.module_code == "005" ? 86 : 90), shown);
  }
}

TEST_F(DailyCashRules, AReceiptWinsOverAVoucherAndKeepsItsLowDigits) {
  const Interceptor documents{"Naltr45", [](Call& call) {
                                EXPECT_EQ(call.text(1).substr(279), std::string(221, ' '));
                                if (call.at<CashMovementRecord>(1).module_code == "007") return;
                                call.at<Digits<15>>(2) = 5;
                                call.at<Digits<15>>(3) = "123456789012345";
                              }};
  EXPECT_EQ(columns_of(report_of({movement("002/01"), movement("005/01"), movement("007/01")}),
                       "000101", 194, 212),
            (Strings{"R-3456789012345", "R-456789012345", ""}));
}

TEST_F(DailyCashRules, AnAmountTooLongForItsColumnsKeepsItsDigits) {
  const Strings lines = report_of({movement("006/01", {123'456'789'012'34})});
  EXPECT_EQ(columns(detail_of(lines), 159, 176), "123456789012.34");
  EXPECT_EQ(columns_of(lines, "TOTAL GLOSA", 156, 172), Strings{"123456789012.34"});
}

}  // namespace
}  // namespace treasury::test
