// The month's checks so far, issued, delivered and voided, and its voided vouchers.
#include "day.h"
#include "records/bank_movement_record.h"
#include "records/check_delivery_record.h"
#include "records/voided_check_record.h"
#include "records/voided_voucher_record.h"

namespace treasury::example {
namespace {

/// A record of the cooperative's current account.
void store_check(Host& host, std::string_view number, const Date& date, std::string_view payee,
                 Cents amount) {
  auto check = of_the_account<BankMovementRecord>(host);
  check.movement_date = date;
  check.movement_kind = MOVEMENT_KIND_CHECK;
  check.document_number = number;
  check.debit_credit = MOVEMENT_CREDIT;
  check.amount = amount;
  check.reference_text = payee;
  check.printed_flag = CHECK_PRINTED;
  host.store<BankMovementFile>(check);
}

void store_earlier_days(Host& host) {
  store_check(host, "0000000871", "20240301", "IMPRENTA SAN MARCOS", 48'000);
  store_check(host, "0000000873", "20240304", "TRANSPORTES DEL VALLE", 215'050);

  auto delivery = of_the_account<CheckDeliveryRecord>(host);
  delivery.check_number = "0000000871";
  delivery.delivery_date = "20240304";
  delivery.delivered_to = "ELENA ROJAS PAREDES";
  delivery.identity_document = "DNI 40712358";
  host.store<CheckDeliveryFile>(delivery);

  auto voided_check = of_the_account<VoidedCheckRecord>(host);
  voided_check.check_number = "0000000872";
  voided_check.void_status = "2";
  voided_check.void_reason = "IMPORTE MAL ESCRITO";
  voided_check.replacement_check_number = 873;
  voided_check.void_date = 20240304;
  host.store<VoidedCheckFile>(voided_check);

  VoidedVoucherRecord voucher;
  voucher.company_code = host.common_area().company_code;
  voucher.voucher_number = 5120;
  voucher.void_date = "20240304";
  voucher.void_reason = "REGISTRADO DOS VECES";
  host.store<VoidedVoucherFile>(voucher);
}

}  // namespace

void list_checks_and_vouchers(Host& host) {
  store_earlier_days(host);
  CommonArea& area = host.common_area();
  Date from = "20240301";
  Date to = TODAY;

  area.option_title = "CHEQUES GIRADOS";
  VORPT18A(&area, &from, &to);
  host.report_done("VORPT18A", "listed the issued checks");
  host.show_last_report();

  area.option_title = "CHEQUES ENTREGADOS";
  VORPT16A(&area, &from, &to);
  host.report_done("VORPT16A", "listed the delivered checks");

  VORPA04R(&area);
  host.done("VORPA04R", "rebuilt the voided-checks file");

  area.option_title = "CHEQUES ANULADOS";
  VORPT31A(&area, &from, &to);
  host.report_done("VORPT31A", "listed the voided checks");

  area.option_title = "VOUCHERS ANULADOS";
  VORPT32A(&area, &from, &to);
  host.report_done("VORPT32A", "listed the voided vouchers");
}

}  // namespace treasury::example
