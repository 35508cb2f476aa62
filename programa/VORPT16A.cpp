// VORPT16A, also known as VORPT16: lists the checks handed to their payees in a range of dates,
// day by day and account by account.
#include "COPYS/editing/dates.h"
#include "COPYS/frame/program.h"
#include "COPYS/listing/account_groups.h"
#include "COPYS/listing/listing_program.h"
#include "records/bank_movement_record.h"
#include "records/check_delivery_record.h"

namespace treasury {
namespace {

// Supplies `ListingProgram` with what is particular to this listing: its form, its reads, its
// decision on each record and its closing. Deliveries are read by date from the start of the
// range, and `take` ends the reading at the first one past it. Each printed check gets its amount
// from the bank movements, and `groups_` carries the current account from one record to the next.
class DeliveredChecks {
 public:
  using Record = CheckDeliveryRecord;

  // The titles' columns go with those that `print` fills, and `rule_length` with the spool's line
  // width of 145, so they change together.
  static constexpr ListingForm FORM{
      .names = {.audit_name = "vorpt16a", .program_id = "VORPT16"},
      .spool = {.spool_program_id = "VORPT16", .spool_pitch = "15", .spool_line_width = 145},
      .practice_column = 83,
      .label_column = 128,
      .title = {50, "CHEQUES ENTREGADOS DEL"},
      .range_column = 73,
      .rule_length = 145,
      .column_titles = {check_column_titles({{73, "ENTREGADO A:"},
                                             {96, "DOC.IDENTIDAD"},
                                             {114, "FECHA"},
                                             {127, "IMPORTE DEL CHEQUE"}}),
                        line_of({{111, "DE ENTREGA"}})},
      .count_label = {46, "No. DE CHEQUES ENTREGADOS : "},
  };

  DeliveredChecks(CommonArea& common_area, const DateRange& range, ListingPages& pages)
      : common_area_(common_area), range_(range), pages_(pages) {}

  // The key parts after the date start low, so that the first checks of `date_from` are not passed
  // over.
  Status read_first(Record& delivery) {
    DeliveryDateKey start;
    start.company_code = common_area_.company_code;
    start.delivery_date = range_.date_from;
    start.bank_code = LOWEST_BANK_CODE;
    start.check_number = Text<10>::filled('0');
    return deliveries_.get_greater_or_equal(delivery, start);
  }

  Status read_next(Record& delivery) { return deliveries_.get_next(delivery); }

  Reading take(const Record& delivery) {
    if (delivery.delivery_date < range_.date_from) return Reading::GOES_ON;
    // Ending here relies on the date order of the key. For a range from the 5th to the 10th, a
    // delivery of the 10th is still taken and one of the 11th stops the reading.
    if (delivery.delivery_date > range_.date_to) return Reading::ENDS;
    // Comes before the filter, which takes no record and answers from the state of `groups_`.
    groups_.enter_with_currency(account_of(delivery));
    if (groups_.passes_office_filter()) print(delivery, amount_lookup(delivery));
    return Reading::GOES_ON;
  }

  /// The second movement file is never read here, but is closed with the rest.
  void close_modules() {
    groups_.close_modules();
    movements_.close();
    deliveries_.close();
    FileModule<SecondBankMovementFile>{common_area_}.close();
  }

 private:
  /// Zero for a check that is not among the movements.
  Cents amount_lookup(const Record& delivery) {
    MovementDocumentKey key;
    key.company_code = delivery.company_code;
    key.bank_code = delivery.bank_code;
    key.account_number = delivery.account_number;
    key.movement_kind = MOVEMENT_KIND_CHECK;
    key.document_number = delivery.check_number;
    auto check = blank<BankMovementRecord>();
    // Set before the read because the status of `get_equal` is not looked at: this is the amount
    // returned when nothing is found.
    check.amount = 0;
    movements_.get_equal(check, key);
    return check.amount.value();
  }

  void print(const Record& delivery, Cents amount) {
    PrintLine line = groups_.start_line(delivery.check_number);
    line.put(64, delivery.delivered_to);
    // Sixteen characters from column 95 end at 110, just before the date.
    line.put(95, delivery.identity_document.part(1, 16));
    line.put(111, day_month_year(delivery.delivery_date));
    line.put(122, groups_.printed_currency());
    line.put(126, LISTING_AMOUNT.edit(amount));
    pages_.print_detail(line, amount);
  }

  CommonArea& common_area_;
  DateRange range_;
  ListingPages& pages_;
  AccountGroups groups_{common_area_, pages_};
  FileModule<CheckDeliveryFile> deliveries_{common_area_};
  FileModule<BankMovementFile> movements_{common_area_};
};

}  // namespace
}  // namespace treasury

// Both entry points run the same class, so either one goes under the names in `FORM`.
TREASURY_PROGRAM(VORPT16A, treasury::ListingProgram<treasury::DeliveredChecks>, 3)
TREASURY_PROGRAM(VORPT16, treasury::ListingProgram<treasury::DeliveredChecks>, 3)
