// VORPT23A: prints the daily cash and treasury report, and on request exports its movements.
#include "COPYS/editing/dates.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "programa/daily_cash/breaks.h"
#include "programa/daily_cash/detail_lines.h"
#include "programa/daily_cash/look_ups.h"
#include "programa/daily_cash/movement_export.h"
#include "programa/daily_cash/normalisation.h"
#include "records/client_record.h"
#include "records/concept_record.h"
#include "records/currency_record.h"
#include "records/foreign_exchange_record.h"
#include "records/loan_reference_record.h"
#include "records/office_record.h"
#include "records/operator_record.h"
#include "records/savings_document_record.h"
#include "records/savings_movement_record.h"
#include "records/second_concept_record.h"

namespace treasury::daily_cash {
namespace {

constexpr SpoolAttributes SPOOL_ATTRIBUTES{"WIMOT57", "15", Line::WIDTH};
constexpr std::string_view YES = "S";
constexpr std::string_view NO = "N";
constexpr std::string_view MOVEMENT_AMOUNT = "EL IMPORTE";
constexpr std::string_view EXCHANGE_AMOUNT = "EL IMPORTE DE COMPRA/VENTA DE MONEDA EXTRANJERA";

struct Request {
  Selection selection;
  bool shows_cashier_label;
  bool exports;
};

class ReportRun {
 public:
  ReportRun(CommonArea& common_area, ReportWriter& writer, const Request& request)
      : common_area_(common_area), writer_(writer), request_(request) {}

  void run() {
    writer_.open_spool_job(common_area_, SPOOL_ATTRIBUTES);
    SelectedMovements movements{common_area_, request_.selection};
    for (auto movement = blank<Movement>(); movements.next(movement);) report(movement);
    // Totals over part of a group would pass for the whole group's.
    if (!movements.failed()) breaks_.close_all();
    close_files(movements);
    writer_.close_spool_job();
    writer_.close_spool_files();
  }

 private:
  void report(Movement movement) {
    join_principal(movement);
    if (!has_numbers_only(movement)) flag_amount_of(movement, MOVEMENT_AMOUNT);
    if (request_.exports && !export_.write(movement)) flag_amount_of(movement, EXCHANGE_AMOUNT);
    const MovementDocuments documents = documents_of(common_area_, movement);

    gather_loan_charges(movement);
    apply_sign_rules(movement);
    breaks_.open_groups_of(movement);
    move_principal_to_first_column(movement);
    pages_.print(NEXT_LINE, detail_line(common_area_, movement, documents));

    reclassify_for_summary(movement);
    breaks_.add(movement);
  }

  /// An amount that is not a number prints as a mark and goes into no figure. The run names the
  /// first movement with one, the movement's own or the one that its foreign-exchange record gives
  /// the export, and makes no export: its line would carry no number for the amount, or one made
  /// up.
  void flag_amount_of(const Movement& movement, std::string_view amount) {
    if (request_.exports) export_.refuse();
    outcome_.fail(Text<200>::joined(
        {amount, " DE UN MOVIMIENTO DE CAJA DEL ", full_day_month_year(movement.movement_date),
         " (OFICINA ", movement.office_code, ", CAJERO ", movement.cashier_code, ", MODULO ",
         movement.module_code, ", RECIBO ", movement.operation_reference, ") NO ES UN NUMERO",
         request_.exports ? ": NO SE HIZO LA EXPORTACION" : ""}));
  }

  /// The modules of the products and the sundry clients stay open.
  void close_files(const SelectedMovements& movements) {
    close<LoanMovementFile, LoanReferenceFile>();
    uses_alternate_savers(common_area_) ? close<AlternateSaverFile>() : close<SaverFile>();
    close<ConceptFile, ClientFile, CashMovementFile, ConceptFile, SecondConceptFile,
          SavingsMovementFile, SavingsDocumentFile>();
    if (movements.failed()) {
      export_.abandon(movements.last_operation(), movements.last_status());
    } else {
      export_.close();
    }
    close<ForeignExchangeFile, OfficeFile, OperatorFile, CurrencyFile>();
  }

  template <class... Files>
  void close() {
    (FileModule<Files>{common_area_}.close(), ...);
  }

  CommonArea& common_area_;
  ReportWriter& writer_;
  Request request_;
  GroupLabels labels_;
  Pages pages_{common_area_, writer_, labels_, request_.shows_cashier_label};
  ControlBreaks breaks_{common_area_, pages_, labels_, request_.selection.per_cashier};
  MovementExport export_{common_area_, request_.selection};
  RunOutcome outcome_{common_area_};
};

class DailyCashReport {
 public:
  /// Anything but "N" or "n" asks for a report by cashier. The flag comes back as "S" or "N".
  void run(CommonArea& common_area, const Date& date_from, const Date& date_to,
           Text<1>& per_cashier_flag, const Text<1>& export_flag, const Text<3>& office_selection) {
    const bool per_cashier = per_cashier_flag != NO && per_cashier_flag != "n";
    const Request request{.selection = {date_from, date_to, office_selection, per_cashier},
                          .shows_cashier_label = per_cashier_flag == YES,
                          .exports = export_flag == YES};
    per_cashier_flag = per_cashier ? YES : NO;
    audited_run(common_area, {.audit_name = "vorpt23a", .program_id = REPORT_ID}, request_items_,
                [&] {
                  ReportRun{common_area, writer_, request}.run();
                });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  ReportWriter writer_;
};

}  // namespace
}  // namespace treasury::daily_cash

TREASURY_PROGRAM(VORPT23A, treasury::daily_cash::DailyCashReport, 6)
