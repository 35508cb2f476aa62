// The journal listing's heading and its entry, total and gap lines.
#include "programa/journal_listing/listing_page.h"

#include <utility>

#include "COPYS/editing/dates.h"
#include "COPYS/editing/picture.h"
#include "COPYS/journal/amounts.h"
#include "COPYS/journal/entry_dates.h"

namespace treasury::journal_listing {
namespace {

// The run heading prints three lines, the group heading two that each follow a blank line, and the
// column heading five: 3 + 4 + 5 = 12. A line added to or taken from any of them must change this
// number too, or pages overflow at the wrong place.
constexpr int HEADING_LINES = 12;

constexpr Picture AMOUNT{"ZZ,ZZZ,ZZZ,ZZZ.ZZ"};
constexpr Picture VOUCHER_NUMBER{"ZZZ,ZZZ"};
constexpr Picture PAGE_NUMBER{"Z,ZZZ"};
constexpr Picture COST_CENTRE{"ZZZZ"};
constexpr Picture SECTOR_OR_DESTINATION{"ZZZ"};

}  // namespace

// Builds the text without printing it. Columns are fixed: the debit amount fills 91 to 107, the
// credit amount 109 to 125, and the notice of a missing account starts at 127.
EntryLine entry_line(const JournalRecord& entry, const Text<35>& account_text,
                     bool account_exists) {
  EntryLine line;
  line.put(5, entry.voucher_type);
  line.put(7, entry.journal_voucher_number);
  line.put(14, account_text);
  line.put(51, COST_CENTRE.edit(entry.cost_centre_code.value()));
  line.put(55, entry.entry_text);
  // A voided entry returns early, so its line shows neither an amount nor the notice of a missing
  // account.
  if (entry.debit_credit == ENTRY_VOIDED) {
    line.put(99, "A  N  U  L  A  D  O");
    return line;
  }
  if (entry.debit_credit == ENTRY_DEBIT) line.put(91, edited_amount(AMOUNT, entry.amount));
  if (entry.debit_credit == ENTRY_CREDIT) line.put(109, edited_amount(AMOUNT, entry.amount));
  if (!account_exists) line.put(127, "CUENTA NO EXISTE");
  return line;
}

void ListingPage::print_entry(const EntryLine& line) {
  // The exchange tests the flag and clears it in one step, so one request for a new page gives one
  // heading.
  if (std::exchange(heading_needed_, false)) listing_page_heading();
  writer_.write_spool_line({NEXT_LINE, line});
  ++line_count_;
  // Only the flag is set here. The heading is built when the next entry is printed, from what
  // `heading` holds by then.
  if (line_count_.overflows_page(common_area_)) start_new_page();
}

void ListingPage::print_total(std::string_view label, const Sums& sums, Spacing spacing) {
  PrintLine line;
  line.put(55, label);
  line.put(91, edited_sum(AMOUNT, sums, &Sums::debit));
  line.put(109, edited_sum(AMOUNT, sums, &Sums::credit));
  // With an invalid amount among the sums, the difference columns stay blank.
  if (!sums.holds_invalid_amount) {
    line.put(133, AMOUNT.edit(sums.difference()));
    // The picture has no place for a sign, so the minus goes in the column right after its 17
    // characters: 133 + 17 = 150.
    if (sums.difference() < 0) line.put(150, "-");
  }
  print_spaced(line, spacing);
}

// Both numbers are themselves missing, so a gap of one voucher shows the same number twice.
void ListingPage::print_gap(std::int64_t first_missing, std::int64_t last_missing) {
  PrintLine line;
  line.put(37, "FALTA  DESDE EL COMPROBANTE");
  line.put(65, VOUCHER_NUMBER.edit(first_missing));
  line.put(73, "HASTA EL COMPROBANTE");
  line.put(94, VOUCHER_NUMBER.edit(last_missing));
  print_spaced(line, {.blank_before = true, .blank_after = true});
}

// The line is taken by value because its carriage control may be changed here.
void ListingPage::print_spaced(PrintLine line, Spacing spacing) {
  if (spacing.blank_before) line.carriage_control = AFTER_BLANK_LINE;
  writer_.write_spool_line(line);
  if (spacing.blank_after) writer_.write_spool_line({});
  // Blank lines count towards the page as well: a gap line, with one before and one after, adds 1
  // + 1 + 1 = 3.
  line_count_ += 1 + int{spacing.blank_before} + int{spacing.blank_after};
  if (line_count_.overflows_page(common_area_)) listing_page_heading();
}

void ListingPage::listing_page_heading() {
  ++page_number_;
  // The count is set, not added to, which ends the overflow of the page before.
  line_count_ = HEADING_LINES;
  print_run_heading();
  print_group_heading();
  print_column_heading();
}

void ListingPage::print_run_heading() {
  PrintLine line{NEW_PAGE};
  line.put(1, common_area_.company_name_lines[0]);
  line.put(64, "VORPT26A");
  line.put(130, "PAGINA.-");
  line.put(142, PAGE_NUMBER.edit(page_number_.value()));
  writer_.write_spool_line(line);

  // Clearing the line also drops NEW_PAGE, which would otherwise put the second line on another
  // page.
  line = {};
  line.put(1, common_area_.company_name_lines[1]);
  if (common_area_.is_practice()) line.put(64, "PRACTICAS");
  line.put(130, "FECHA.-");
  line.put(138, full_day_month_year(common_area_.process_date));
  writer_.write_spool_line(line);

  line = {};
  line.put(1, "MOVIMIENTO CONTABLE CAJA/DIARIO TESORERIA");
  line.put(130, "HORA.-");
  // The time is taken once, when the page object is made, so all its pages show the same one.
  line.put(143, hours_and_minutes(start_time_));
  writer_.write_spool_line(line);
}

void ListingPage::print_group_heading() {
  PrintLine line{AFTER_BLANK_LINE};
  line.put(53, "CONSISTENCIA EN");
  line.put(69, heading.currency_name);
  line.put(90, "DEL");
  line.put(94, full_day_month_year(printable_date(heading.entry_date)));
  writer_.write_spool_line(line);

  line = {AFTER_BLANK_LINE};
  line.put(1, heading.office_name);
  line.put(58, SECTOR_OR_DESTINATION.edit(heading.sector_code.value()));
  line.put(62, SECTOR_OR_DESTINATION.edit(heading.destination_code.value()));
  line.put(65, heading.sector_destination_name);
  line.put(128, heading.currency_name);
  writer_.write_spool_line(line);
}

void ListingPage::print_column_heading() {
  const PrintLine rule{.text = EntryLine::filled('-')};
  writer_.write_spool_line(rule);

  PrintLine line;
  line.put(1, "SEC. NO.");
  line.put(92, "M O V I M I E N T O");
  writer_.write_spool_line(line);

  line = {};
  line.put(57, "CONCEPTO");
  line.put(79, Text<45>::filled('-'));
  line.put(136, "DIFERENCIA");
  writer_.write_spool_line(line);

  line = {};
  line.put(1, "DES.COMPR.");
  line.put(24, "C U E N T A");
  line.put(48, "C.C.");
  line.put(84, "C A R G O S");
  line.put(109, "A B O N O S");
  writer_.write_spool_line(line);

  writer_.write_spool_line(rule);
}

}  // namespace treasury::journal_listing
