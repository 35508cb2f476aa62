// VORPT31A: lists the checks voided in a range of dates, account by account, with the reasons.
#include "COPYS/editing/dates.h"
#include "COPYS/frame/program.h"
#include "COPYS/listing/account_groups.h"
#include "COPYS/listing/listing_program.h"
#include "records/voided_check_record.h"

namespace treasury {
namespace {

// Reads checks in key order from the company's first one with status "2", filters them by date and
// status, and passes those kept through the account groups to the pages. read_first sets the place
// from which read_next goes on, so it has to come first. take then tells the caller whether the
// reading goes on or ends.
constexpr std::string_view STATUS_VOIDED = "2";
// Each Z blanks a leading zero, so a check without a replacement (0) leaves the column empty. The
// eleven places fill columns 75 to 85, right up to the reason at 86.
constexpr Picture REPLACEMENT_NUMBER{"ZZZZZZZZZZZ"};

class VoidedChecks {
 public:
  using Record = VoidedCheckRecord;

  static constexpr ListingForm FORM{
      .names = {.audit_name = "vorpt31a", .program_id = "VORPT31A"},
      .spool = {.spool_program_id = "VORPT31A", .spool_pitch = "15", .spool_line_width = 135},
      .practice_column = 78,
      .label_column = 118,
      .title = {46, "CHEQUES ANULADOS DEL"},
      .range_column = 68,
      .rule_length = 135,
      .column_titles = {check_column_titles(
                            {{64, "ANULADO EL"}, {75, "NUEVO CHE."}, {103, "M  O  T  I  V  O"}}),
                        line_of({{103, "DE LA ANULACION"}})},
      .count_label = {51, "No. DE CHEQUES ANULADOS   : "},
  };

  /// This listing takes its dates as numbers, in which a blank is a zero.
  VoidedChecks(CommonArea& common_area, const DateRange& range, ListingPages& pages)
      : common_area_(common_area),
        range_{range.date_from.value(), range.date_to.value()},
        pages_(pages) {}

  // The read may land on a higher status or a later company when this company has no voided check,
  // so take still has to test what it gets.
  Status read_first(Record& check) {
    VoidedCheckStatusKey start;
    start.company_code = common_area_.company_code;
    start.void_status = STATUS_VOIDED;
    start.bank_code = LOWEST_BANK_CODE;
    start.check_number = Text<10>::filled('0');
    return checks_.get_greater_or_equal(check, start);
  }

  Status read_next(Record& check) { return checks_.get_next(check); }

  /// The lower statuses are met when the reading goes on into a later company.
  Reading take(const Record& check) {
    // The date is tested first: a check with status "3" ends the reading only if its date is in
    // the range, and is passed over otherwise. The group is entered before the office filter is
    // asked, so that the filter answers for this check's account.
    const Date void_date = check.void_date.value();
    if (!range_.contains(void_date) || check.void_status < STATUS_VOIDED) return Reading::GOES_ON;
    if (check.void_status > STATUS_VOIDED) return Reading::ENDS;
    groups_.enter(account_of(check));
    if (groups_.passes_office_filter()) print(check, void_date);
    return Reading::GOES_ON;
  }

  void close_modules() {
    groups_.close_modules();
    checks_.close();
  }

 private:
  void print(const Record& check, const Date& void_date) {
    PrintLine line = groups_.start_line(check.check_number);
    line.put(64, day_month_year(void_date));
    line.put(75, REPLACEMENT_NUMBER.edit(check.replacement_check_number.value()));
    pages_.print_detail_with_reason(line, 86, check.void_reason);
  }

  CommonArea& common_area_;
  DateRange range_;
  ListingPages& pages_;
  // Built from the two references above, so it must stay declared after them.
  AccountGroups groups_{common_area_, pages_};
  FileModule<VoidedCheckFile> checks_{common_area_};
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT31A, treasury::ListingProgram<treasury::VoidedChecks>, 3)
