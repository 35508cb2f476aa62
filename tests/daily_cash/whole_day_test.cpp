// One small day that reaches every section and break level, line for line.
#include "records/client_record.h"
#include "records/concept_record.h"
#include "records/currency_record.h"
#include "records/foreign_exchange_record.h"
#include "records/office_record.h"
#include "records/operator_record.h"
#include "records/saver_record.h"
#include "records/savings_product_record.h"
#include "records/second_concept_record.h"
#include "records/sundry_client_record.h"
#include "tests/daily_cash/daily_cash_fixture.h"

namespace treasury::test {
namespace {

constexpr std::string_view INCOME = "****     I N G R E S O S     ****";
constexpr std::string_view EXPENSE = "****      E G R E S O S      ****";
constexpr std::string_view ACCOUNT = "19100428170551234567";

Strings operator+(Strings first, const Strings& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<CashMovementRecord> day() {
  auto contribution = movement("002/01", {30'00, 20'00});

  auto deposit = movement("003/01", {9'00, 1'200'00, 3'50, 25});
  deposit.payment_form = "5";
  auto payment_order = movement("003/01", {0, 80'00});
  payment_order.counterpart_module = "003";
  payment_order.payment_form = "1";
  payment_order.check_number = "0000000777";

  auto instalment =
      movement("004/01", {1'00, 800'00, 90'00, 6'00, 4'00, 50, 2'00, 0, 0, 0, 0, 0, 0, 25});
  instalment.payment_form = "1";
  instalment.check_number = "0000004455";
  instalment.reference_number = 9001;

  auto card = movement("005/01", {15'00, 0, 0, 1'00});
  card.concept_code_2 = "0007";
  card.client_code = "10000456";
  auto copies = movement("005/01", {40});
  copies.concept_code_2 = "0008";
  copies.client_code = "00000000";
  copies.payment_form = "2";
  copies.reference_number = 9002;

  auto transfer = movement("006/01", {6'00, 400'00, 0, 1'50});
  auto produce = movement("007/01", {9'00, 2'750'00, 1'00});
  produce.payment_form = "4";
  produce.client_code = "00000999";

  auto exchange = movement("008/01", {0, 100'00});
  exchange.payment_form = "1";
  exchange.account_number = "014455667788";
  exchange.check_number = "0000000031";
  auto other = movement("009/01", {1'00, 2'00});
  other.movement_date = "20240306";

  for (auto* m : {&card, &copies, &transfer, &produce, &exchange, &other}) {
    m->cashier_code = "00000022";
  }
  for (auto* m : {&produce, &exchange, &other}) m->office_code = "002";
  for (auto* m : {&exchange, &other}) m->currency_code = "840";
  for (auto* m : {&transfer, &produce, &other}) m->income_expense = "2";
  return {other, exchange,   produce,       transfer, copies,
          card,  instalment, payment_order, deposit,  contribution};
}

// clang-format off
Strings heading(std::string_view page, std::string_view office, std::string_view currency,
                std::string_view date, std::string_view banner, std::string_view cashier = "") {
  const std::string rule = "01|" + std::string(212, '-');
  return {
      line_with("99", {{1, "COOPERATIVA DE AHORRO Y CREDITO"}, {121, "DRALT194"},
                       {196, "PAGINA.-"}, {212, page}}),
      line_with("01", {{1, "VALLE VERDE"}, {195, "FECHA.- 05/03/2024"}}),
      line_with("01", {{1, office}, {196, "HORA.-"}, {206, "09:07:"}}),
      line_with("02", {{81, "CAJA DIARIO TESORERIA     EN"}, {110, currency}}),
      line_with("02", {{1, cashier}, {185, "MOVIMIENTOS DEL :"}, {203, date}}),
      rule,
      line_with("01", {{18, "D E S C R I P C I O N"},
                       {56, "BCO.   CTA. CTE.      CHEQUE    R.CAJA"}, {95, "APORT./AHORRO/VARIOS"},
                       {120, "C A P I T A L"}, {141, "INTERES/INT.COMP."}, {163, "MORA/OTROS"},
                       {181, "T  O  T  A  L"}, {198, "VOUCHER/RECIBO"}}),
      rule,
      line_with("01", {{83, banner}}),
  };
}

std::string total(std::string_view label, std::array<std::string_view, 5> sums) {
  return line_with("02", {{15, "TOTAL"}, {21, label}, ending_at(112, sums[0]),
                          ending_at(133, sums[1]), ending_at(154, sums[2]),
                          ending_at(172, sums[3]), ending_at(193, sums[4])});
}

const Strings CONTRIBUTIONS_SAVINGS_AND_LOANS{
    "02|II.-   APORTACIONES",
    "01|       ------------",
    "02|0010  GLOSA",
    line_with("01", {{15, "00000123"}, {29, "HUAMAN ROJAS, ELENA MARGA"}, {60, "EFECTIVO"},
                     {92, "000101"}, ending_at(116, "50.00"), ending_at(196, "50.00"),
                     {198, "R-"}, ending_at(212, "101")}),
    total("GLOSA", {"50.00", "", "", "", "50.00"}),

    "02|III.-  CUENTAS DE DEPOSITOS",
    "01|       -------- ------- --------------- ----- -----------",
    "02|0010  GLOSA",
    "02|        1  AHORRO LIBRE",
    line_with("01", {{10, "005-001-000-00123-7"}, {30, "QUISPE MAMANI, JUAN CARLO"}, {56, "TRA"},
                     {60, ACCOUNT}, {92, "000101"}, ending_at(116, "1,200.00"),
                     ending_at(157, "3.50"), ending_at(196, "1,203.75")}),
    total("GLOSA", {"1,200.00", "", "3.75", "", "1,203.75"}),
    "02|        3  003",
    line_with("01", {{10, "005-003-000-00123-7"}, {30, "CODIGO AHORRISTA NO EXIST"}, {56, "O.P"},
                     {81, "0000000777"}, {92, "000101"}, ending_at(116, "80.00"),
                     ending_at(196, "80.00")}),
    total("GLOSA", {"80.00", "", "", "", "80.00"}),

    "02|IV.-   CREDITOS",
    "01|       --------",
    "02|0010  GLOSA",
    line_with("01", {{15, "00000123"}, {29, "HUAMAN ROJAS, ELENA MARGA"}, {56, "002"},
                     {60, ACCOUNT}, {81, "0000004455"}, {92, "000101"}, ending_at(116, "3.00"),
                     ending_at(136, "800.00"), ending_at(156, "96.00"), ending_at(175, "4.75"),
                     ending_at(196, "903.75"), {198, "V-"}, ending_at(212, "9001")}),
    total("GLOSA", {"3.00", "800.00", "96.00", "4.75", "903.75"}),
};

const Strings SUNDRIES{
    "02|V.-    VARIOS",
    "01|       ------",
    "02|0010  SERVICIOS",
    "02|        7  CARNETS",
    line_with("01", {{16, "000456"}, {29, "LIBRERIA EL SOL"}, {60, "EFECTIVO"}, {87, "000101"},
                     ending_at(112, "15.00"), ending_at(192, "16.00"), {194, "R-"},
                     ending_at(207, "101")}),
    total("CARNETS", {"15.00", "", "", "", "16.00"}),
    "02|        8  CODIGO CONCEPTO NO EXISTE",
    line_with("01", {{16, "000000"}, {29, "GLOSA"}, {56, "CHV"}, {60, "191004281705512"},
                     {87, "000101"}, ending_at(112, ".40"), ending_at(192, ".40"), {194, "V-"},
                     ending_at(207, "9002")}),
    total("CODIGO CONCEPTO NO EXISTE", {".40", "", "", "", ".40"}),
    total("SERVICIOS", {"15.40", "", "1.00", "", "16.40"}),
};

const Strings TRANSFERS{
    "02|VI.-   GIROS Y TRANSFERENCIAS",
    "01|       ----- - --------------",
    "02|0010  GLOSA",
    line_with("01", {{28, "001-005- 4   78000123"}, {59, "EFECTIVO"}, {91, "000101"},
                     ending_at(137, "400.00"), ending_at(157, "1.50"), ending_at(176, "6.00"),
                     ending_at(197, "407.50")}),
    total("GLOSA", {"", "400.00", "1.50", "6.00", "407.50"}),
};

const Strings PRODUCE{
    "02|VII.-  ACOPIO DE PRODUCTOS",
    "01|       ------ -- ---------",
    "02|0010  GLOSA",
    line_with("01", {{15, "00000999"}, {29, "CLIENTE NO REGISTRADO"}, {56, "COM"}, {60, ACCOUNT},
                     {92, "000101"}, ending_at(116, "2,750.00"), ending_at(196, "2,751.00")}),
    total("GLOSA", {"2,750.00", "", "1.00", "", "2,751.00"}),
};

const Strings FOREIGN_EXCHANGE{
    "02|VIII.- COMPRA/VENTA MONEDA EXTRANJERA",
    "01|       ------------ ------ ----------",
    "02|0010  GLOSA",
    line_with("01", {{10, "01 4455667788-TURISMO ANDINO DEL SUR LIMITAD"}, {56, "CHE"},
                     {60, "0000000031"}, {92, "000101"}, ending_at(117, "100.00"),
                     ending_at(198, "100.00")}),
    total("GLOSA", {"100.00", "", "", "", "100.00"}),
};

const Strings NINTH_SECTION{
    "02|IX.-",
    "01|IX.-",
    "02|0010  GLOSA",
    line_with("01", {{15, "00000123"}, {29, "HUAMAN ROJAS, ELENA MARGA"}, {60, "EFECTIVO"},
                     {92, "000101"}, ending_at(116, "1.00"), ending_at(136, "2.00"),
                     ending_at(196, "3.00"), {198, "R-"}, ending_at(212, "101")}),
    total("GLOSA", {"1.00", "2.00", "", "", "3.00"}),
};
// clang-format on

struct SummaryRow {
  std::string_view label, income, expense, balance = "";
};

Strings summary(std::initializer_list<const char*> caption_controls,
                std::initializer_list<SummaryRow> rows) {
  Strings lines;
  for (const char* control : caption_controls) {
    lines.push_back(line_with(control, {{60, "RESUMEN :"}}));
  }
  for (const auto& [label, income, expense, balance] : rows) {
    for (const char* control : caption_controls) lines.push_back(line_with(control, {{70, label}}));
    lines.push_back(line_with("01", {{74, "TOTAL INGRESOS"}, ending_at(119, income)}));
    lines.push_back(
        line_with("01", {{74, "TOTAL EGRESOS"}, ending_at(119, expense), ending_at(140, balance)}));
  }
  return lines;
}

class WholeDay : public DailyCashTest {
 protected:
  template <class File>
  void put_on_file(std::initializer_list<Cell> cells) {
    store<File>({record_with<File>(cells)});
  }

  WholeDay() {
    put_on_file<CurrencyFile>({{1, "0001840DOLARES"}});
    put_on_file<OfficeFile>({{1, "0001001CENTRAL"}});
    put_on_file<OperatorFile>({{1, "00000011ANA RIOS"}});
    put_on_file<ConceptFile>({{1, "000100010SERVICIOS"}});
    put_on_file<SecondConceptFile>({{1, "00010007CARNETS"}});
    put_on_file<SavingsProductFile>({{1, "0001001AHORRO LIBRE"}});
    put_on_file<SaverFile>({{1, "000100500100000001237QUISPE MAMANI, JUAN CARLOS"}});
    put_on_file<ClientFile>({{1, "000100000123"}, {17, "HUAMAN ROJAS, ELENA MARGARITA"}});
    put_on_file<SundryClientFile>({{1, "0001  10000456"}, {25, "LIBRERIA EL SOL"}});
    put_on_file<ForeignExchangeFile>(
        {{1, "000120231201840"}, {47, "014455667788TURISMO ANDINO DEL SUR LIMITADA"}});
  }
};

TEST_F(WholeDay, ByOffice) {
  const auto twice = {"00", "02"};
  const Strings expected = heading("1", "CENTRAL", "SOLES", "05/03/2024", INCOME) +
                           CONTRIBUTIONS_SAVINGS_AND_LOANS + SUNDRIES +
                           heading("2", "CENTRAL", "SOLES", "05/03/2024", EXPENSE) + TRANSFERS +
                           summary(twice, {{"EFECTIVO", "66.00", "407.50", "-341.50"},
                                           {"CHEQUES", "903.75", "0.00"},
                                           {"CH.GERENCIA", "0.40", "0.00"},
                                           {"ORDENES PAGO/CHEQUES", "80.00", "0.00"},
                                           {"TRANSFERENCIA ELECTRPNICA", "1,203.75", "0.00"}}) +
                           heading("3", "002", "SOLES", "05/03/2024", EXPENSE) + PRODUCE +
                           summary(twice, {{"COMPROBANTE", "0.00", "2,751.00"}}) +
                           heading("4", "002", "DOLARES", "05/03/2024", INCOME) + FOREIGN_EXCHANGE +
                           summary(twice, {{"CHEQUES", "100.00", "0.00"}}) +
                           heading("5", "002", "DOLARES", "06/03/2024", EXPENSE) + NINTH_SECTION +
                           summary(twice, {{"EFECTIVO", "0.00", "3.00", "-3.00"}});

  EXPECT_EQ(report_of(day()), expected);
}

TEST_F(WholeDay, ByCashier) {
  const auto once = {"02"};
  const std::string_view first = "CAJERO/OPERADOR : 00000011  ANA RIOS";
  const std::string_view second = "CAJERO/OPERADOR : 00000022  OPERADOR NO REGISTRADO";
  const Strings expected =
      heading("1", "CENTRAL", "SOLES", "05/03/2024", INCOME, first) +
      CONTRIBUTIONS_SAVINGS_AND_LOANS +
      summary(once, {{"EFECTIVO", "50.00", "0.00", "50.00"},
                     {"CHEQUES", "903.75", "0.00"},
                     {"ORDENES DE PAGO", "80.00", "0.00"},
                     {"TRANSFERENCIA ELECTRONICA", "1,203.75", "0.00"}}) +
      heading("2", "CENTRAL", "SOLES", "05/03/2024", INCOME, second) + SUNDRIES +
      heading("3", "CENTRAL", "SOLES", "05/03/2024", EXPENSE, second) + TRANSFERS +
      summary(once, {{"EFECTIVO", "16.00", "407.50", "-391.50"}, {"CH.GERENCIA", "0.40", "0.00"}}) +
      heading("4", "002", "SOLES", "05/03/2024", EXPENSE, second) + PRODUCE +
      summary(once, {{"COMPROBANTE", "0.00", "2,751.00"}}) +
      heading("5", "002", "DOLARES", "05/03/2024", INCOME, second) + FOREIGN_EXCHANGE +
      summary(once, {{"CHEQUES", "100.00", "0.00"}}) +
      heading("6", "002", "DOLARES", "06/03/2024", EXPENSE, second) + NINTH_SECTION;

  per_cashier = "S";
  EXPECT_EQ(report_of(day()), expected);
}

}  // namespace
}  // namespace treasury::test
