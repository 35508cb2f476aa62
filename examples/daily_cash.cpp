// The cash desk's day, with movements of every section, and its report and export.
#include "day.h"
#include "records/cash_movement_record.h"
#include "records/client_record.h"
#include "records/concept_record.h"
#include "records/office_record.h"
#include "records/operator_record.h"
#include "records/saver_record.h"
#include "records/savings_product_record.h"
#include "records/second_concept_record.h"

namespace treasury::example {
namespace {

// store_names and movement_of both build their records from these codes. A code changed in only
// one of them would leave the movements without the matching name.
constexpr std::string_view COMPANY = "0001";
constexpr std::string_view OFFICE = "007";
constexpr std::string_view CASHIER = "00000077";
constexpr std::string_view MEMBER = "00007315";
constexpr std::string_view PRODUCT = "001";
constexpr std::string_view CONCEPT = "0010";
constexpr std::string_view SECOND_CONCEPT = "0003";

struct DeskOperation {
  std::string_view module_code;
  std::string_view income_expense;
  std::string_view payment_form;
  std::string_view description;
  // In cents, by position. Amounts left out at the end are zero, but a gap before a later amount
  // has to be written: the loan payment has 830.00, 96.40, 0 and 4.50 in places two to five.
  std::array<Cents, 5> amounts;
};

// to_array takes the length from the list, so an operation can be added without changing a count.
constexpr auto OPERATIONS = std::to_array<DeskOperation>({
    {cash_module::CONTRIBUTIONS, CASH_INCOME, paid_by::CASH, "APORTE MENSUAL", {50'00}},
    {cash_module::SAVINGS, CASH_INCOME, paid_by::CASH, "DEPOSITO", {0, 1'200'00}},
    {cash_module::LOANS, CASH_INCOME, paid_by::CHECK, "PAGO DE CUOTA", {0, 830'00, 96'40, 0, 4'50}},
    {cash_module::SUNDRY, CASH_INCOME, paid_by::CASH, "CARNET DE SOCIO", {15'00}},
    {cash_module::TRANSFERS, CASH_INCOME, paid_by::CASH, "GIRO EMITIDO", {6'00, 400'00}},
    {cash_module::PRODUCE, CASH_EXPENSE, paid_by::MANAGER_CHECK, "ACOPIO DE CAFE", {0, 2'750'00}},
    {cash_module::FOREIGN_EXCHANGE, CASH_EXPENSE, paid_by::CASH, "COMPRA DE DOLARES", {0, 372'00}},
});

/// What the suite's other modules would have on file.
void store_names(Host& host) {
  OfficeRecord office;
  office.company_code = COMPANY;
  office.office_code = OFFICE;
  office.office_name = "AGENCIA MERCADO";
  host.store<OfficeFile>(office);

  ClientRecord client;
  client.company_code = COMPANY;
  client.client_code = MEMBER;
  client.client_name = "HUAMAN ROJAS, ELENA";
  host.store<ClientFile>(client);

  host.store<OperatorFile>({CASHIER, "SALAZAR VEGA, MARIO", {}});
  // The saver's key holds the member code without its first digit, 0007315, followed by the suffix
  // 1. Office, product and suffix are the values that movement_of puts into each movement.
  host.store<SaverFile>({{COMPANY, OFFICE, PRODUCT, NATIONAL_CURRENCY, MEMBER.substr(1), "1"},
                         client.client_name,
                         {}});
  host.store<SavingsProductFile>({COMPANY, PRODUCT, "AHORRO LIBRE", {}});
  host.store<ConceptFile>({COMPANY, CASH_CONCEPT_CLASS, CONCEPT, "SERVICIOS AL SOCIO", {}});
  host.store<SecondConceptFile>({COMPANY, SECOND_CONCEPT, "CARNETS", {}});
}

// Fills the fields that all movements share from the constants and the rest from the operation.
// The number, which starts at 1, keeps the references of the movements apart.
CashMovementRecord movement_of(const DeskOperation& operation, int number) {
  CashMovementRecord movement;
  movement.company_code = COMPANY;
  movement.office_code = movement.saver_key_code = OFFICE;
  movement.movement_date = TODAY;
  movement.cashier_code = CASHIER;
  movement.currency_code = NATIONAL_CURRENCY;
  movement.module_code = operation.module_code;
  movement.cash_operation_code = "01";
  movement.income_expense = operation.income_expense;
  movement.counterpart_module = PRODUCT;
  movement.concept_code = CONCEPT;
  movement.concept_code_2 = SECOND_CONCEPT;
  movement.payment_form = operation.payment_form;
  // The sundry operation belongs to no client and gets eight zeros; every other one is the
  // member's.
  movement.client_code = operation.module_code == cash_module::SUNDRY ? "00000000" : MEMBER;
  movement.saver_key_suffix = "1";
  // Operation 3 gets 004103 here, check number 0000088203 below and reference number 933.
  movement.operation_reference = Digits<6>{4100 + number};
  movement.movement_description = operation.description;
  // Only the loan payment by check and the produce purchase by manager's check come here. Cash
  // movements keep an empty bank, account and check number.
  if (operation.payment_form != paid_by::CASH) {
    movement.bank_code = BANK_CODE;
    movement.account_number = ACCOUNT_NUMBER;
    movement.check_number = Digits<10>{88200 + number};
  }
  // Copies all five amounts, zeros included, so the movement needs room for at least five.
  std::ranges::copy(operation.amounts, movement.amount.begin());
  movement.reference_number = 930 + number;
  return movement;
}

}  // namespace

// The names and the movements must be stored before VORPT23A reads them for the report.
void print_daily_cash_report(Host& host) {
  store_names(host);
  int number = 0;
  for (const DeskOperation& operation : OPERATIONS) {
    // Raised before use, so the seven operations are numbered 1 to 7.
    host.store<CashMovementFile>(movement_of(operation, ++number));
  }

  host.common_area().option_title = "CAJA DIARIO";
  Date day = TODAY;
  Text<1> per_cashier = "S";
  Text<1> with_export = "S";
  Text<3> all_offices = "000";
  // The same day is passed as both ends of the range, so the report covers that day alone.
  VORPT23A(&host.common_area(), &day, &day, &per_cashier, &with_export, &all_offices);
  host.report_done("VORPT23A", "printed the daily cash report");

  // The day stands twice in the name because the range begins and ends on it. Another TODAY needs
  // another name here.
  const std::filesystem::path export_file = host.path_of("2024030520240305CON.000");
  // Catches a missing file even when the module raised no error flag. A failed expectation is only
  // counted, so the message below is still printed.
  host.expect(std::filesystem::exists(export_file), "the movement export");
  host.done("VORPT23A", "exported its movements to " + export_file.filename().string());
}

}  // namespace treasury::example
