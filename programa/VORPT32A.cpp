// VORPT32A: lists the vouchers voided in a range of dates, by number, with the reasons.
#include "COPYS/editing/dates.h"
#include "COPYS/frame/program.h"
#include "COPYS/listing/listing_program.h"
#include "platform/file_module.h"
#include "records/voided_voucher_record.h"

namespace treasury {
namespace {

// Reads vouchers from the company's number 0 upwards and prints those whose void date lies in the
// range. read_first sets the place from which read_next goes on, so it has to come first. take
// only filters; print lays out the line, and the pages add the reason.
constexpr Picture VOUCHER_NUMBER{"ZZZZZZZZZZZZZZ9"};
// Without the closing 9 of the picture above, a 0 prints as blanks: a voucher that was not
// replaced shows no number.
constexpr Picture REPLACEMENT_NUMBER{"ZZZZZZZZZZZZZZZ"};

/// The whole listing is one group.
class VoidedVouchers {
 public:
  using Record = VoidedVoucherRecord;

  // The titles at 1, 17 and 28 stand over the fields that print puts there, so a column has to be
  // moved in both places.
  static constexpr ListingForm FORM{
      .names = {.audit_name = "vorpt32a", .program_id = "VORPT32A"},
      .spool = {.spool_program_id = "VORPT32A", .spool_pitch = "10", .spool_line_width = 93},
      .practice_column = 55,
      .label_column = 76,
      .title = {24, "VOUCHER ANULADOS DEL"},
      .range_column = 47,
      .rule_length = 135,  // longer than the lines
      .column_titles = {line_of({{1, "NUMERO  VOUCHER"},
                                 {17, "ANULADO EL"},
                                 {28, "REEMPLAZADO POR"},
                                 {61, "M  O  T  I  V  O"}}),
                        line_of({{28, "VOUCHER NUMERO"}, {61, "DE LA ANULACION"}})},
      .count_label = {30, "No. DE VOUCHERS ANULADOS  : "},
  };

  VoidedVouchers(CommonArea& common_area, const DateRange& range, ListingPages& pages)
      : common_area_(common_area), range_(range), pages_(pages) {}

  // The caller's record doubles as the start key: its company and number are overwritten before
  // the read, which then fills it with the voucher found.
  Status read_first(Record& voucher) {
    voucher.company_code = common_area_.company_code;
    voucher.voucher_number = 0;
    return vouchers_.get_greater_or_equal(voucher);
  }

  Status read_next(Record& voucher) { return vouchers_.get_next(voucher); }

  // A date outside the range does not end the reading, since vouchers come by number and a later
  // one may have been voided earlier.
  Reading take(const Record& voucher) {
    if (range_.contains(voucher.void_date)) print(voucher);
    return Reading::GOES_ON;
  }

  void close_modules() { vouchers_.close(); }

 private:
  // The replacement number takes columns 28 to 42, which leaves one blank before the reason at 44.
  void print(const Record& voucher) {
    PrintLine line;
    line.put(1, VOUCHER_NUMBER.edit(voucher.voucher_number.value()));
    line.put(17, day_month_year(voucher.void_date));
    line.put(28, REPLACEMENT_NUMBER.edit(voucher.replacement_voucher_number.value()));
    pages_.print_detail_with_reason(line, 44, voucher.void_reason);
  }

  CommonArea& common_area_;
  DateRange range_;
  ListingPages& pages_;
  FileModule<VoidedVoucherFile> vouchers_{common_area_};
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT32A, treasury::ListingProgram<treasury::VoidedVouchers>, 3)
