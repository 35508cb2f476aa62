// VORPT18A: lists the checks issued in a range of dates, month by month and account by account.
#include "COPYS/editing/dates.h"
#include "COPYS/frame/program.h"
#include "COPYS/listing/account_groups.h"
#include "COPYS/listing/listing_program.h"
#include "records/bank_movement_record.h"

namespace treasury {
namespace {

// Supplies `ListingProgram` with the form, reads, record decision and closing for a listing of
// issued checks. Movements are read by month, not by day, so `take` drops those outside the range
// one by one and never ends the reading itself. Check and amount come from the same movement
// record, with no second look-up.
class IssuedChecks {
 public:
  using Record = BankMovementRecord;

  static constexpr ListingForm FORM{
      .names = {.audit_name = "vorpt18a", .program_id = "VORPT18A"},
      .spool = {.spool_program_id = "VORPT18A", .spool_pitch = "15", .spool_line_width = 129},
      .practice_column = 75,
      .label_column = 112,
      .title = {44, "CHEQUES GIRADOS DEL"},
      .range_column = 65,
      .rule_length = 129,
      .column_titles = {check_column_titles(
                            {{74, "REFERENCIA"}, {98, "FECHA"}, {111, "IMPORTE DEL CHEQUE"}}),
                        line_of({{96, "DE  GIRO"}})},
      .count_label = {46, "No. DE CHEQUES GIRADOS    : "},
  };

  IssuedChecks(CommonArea& common_area, const DateRange& range, ListingPages& pages)
      : common_area_(common_area), range_(range), pages_(pages) {}

  Status read_first(Record& movement) {
    MovementMonthKey start;
    start.company_code = common_area_.company_code;
    // The key knows only the month: a range from 15 March starts at the movements of March, and
    // `take` skips those of the 1st to the 14th.
    start.year_and_month = range_.date_from.year_and_month();
    start.bank_code = LOWEST_BANK_CODE;
    start.movement_kind = "0";
    start.document_number = Text<10>::filled('0');
    start.document_extension = "0";
    return movements_.get_greater_or_equal(movement, start);
  }

  Status read_next(Record& movement) { return movements_.get_next(movement); }

  /// A movement of another kind prints nothing, but still ends another account's group.
  Reading take(const Record& movement) {
    // A date past the range does not end the reading, because within a month the key goes on by
    // bank, kind and document: a movement of the 20th may come before one of the 10th.
    if (!range_.contains(movement.movement_date)) return Reading::GOES_ON;
    groups_.enter_with_currency(account_of(movement));
    if (groups_.passes_office_filter() && movement.movement_kind == MOVEMENT_KIND_CHECK) {
      print(movement);
    }
    return Reading::GOES_ON;
  }

  void close_modules() {
    groups_.close_modules();
    movements_.close();
  }

 private:
  void print(const Record& check) {
    const Cents amount = check.amount.value();
    PrintLine line = groups_.start_line(check.document_number);
    // Thirty-one characters from column 64 end at 94, just before the date.
    line.put(64, check.reference_text.part(1, 31));
    line.put(95, day_month_year(check.movement_date));
    line.put(106, groups_.printed_currency());
    line.put(110, LISTING_AMOUNT.edit(amount));
    pages_.print_detail(line, amount);
  }

  CommonArea& common_area_;
  DateRange range_;
  ListingPages& pages_;
  // Declared after `common_area_` and `pages_`, which its initialiser uses; it works on the same
  // pages as `print`.
  AccountGroups groups_{common_area_, pages_};
  FileModule<BankMovementFile> movements_{common_area_};
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT18A, treasury::ListingProgram<treasury::IssuedChecks>, 3)
