// VORPT26A: lists the treasury journal's entries of up to four dates, voucher by voucher, and
// points out missing voucher numbers, unknown accounts and vouchers that do not balance.
#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "COPYS/journal/start_keys.h"
#include "platform/journal_module.h"
#include "programa/journal_listing/listing.h"

namespace treasury::journal_listing {
namespace {

constexpr RunNames NAMES{.audit_name = "vorpt26a", .program_id = "VORPT26A"};

/// As the first date it stands for every date; as a later one, for none.
constexpr Date NO_DATE = "00000000";

constexpr std::string_view NATIONAL_CURRENCY_ONLY = "1";
constexpr std::string_view OTHER_CURRENCIES_ONLY = "2";
constexpr std::string_view EVERY_CURRENCY = "3";

// Any other `layout_flag` reads and names as the second does, and groups as the first.
constexpr std::string_view BY_OFFICE = "N";
constexpr std::string_view BY_SECOND_OFFICE = "S";

struct DateChoice {
  Date date;
  Text<1> mode;

  bool takes_currency(const Text<3>& currency_code) const {
    if (mode == NATIONAL_CURRENCY_ONLY) return currency_code == NATIONAL_CURRENCY;
    if (mode == OTHER_CURRENCIES_ONLY) return currency_code > NATIONAL_CURRENCY;
    return mode == EVERY_CURRENCY;
  }
};

using DateChoices = std::array<DateChoice, 4>;

/// The first choice of the entry's date decides.
bool selects(const DateChoices& choices, const JournalRecord& entry) {
  if (choices.front().date == NO_DATE) return choices.front().takes_currency(entry.currency_code);
  for (const DateChoice& choice : choices) {
    if (choice.date != NO_DATE && choice.date == entry.entry_date) {
      return choice.takes_currency(entry.currency_code);
    }
  }
  return false;
}

ListingOptions options_of(const Text<1>& layout_flag, const Text<1>& consistency_flag) {
  constexpr auto OFFICE = &JournalRecord::office_code;
  constexpr auto SECOND_OFFICE = &JournalRecord::second_office_code;
  return {.grouping_office = layout_flag == BY_SECOND_OFFICE ? SECOND_OFFICE : OFFICE,
          .named_office = layout_flag == BY_OFFICE ? OFFICE : SECOND_OFFICE,
          .checks_consistency = consistency_flag == "S"};
}

/// A journal that cannot be read to the company's end leaves the listing without its last totals.
void list_company(JournalModule& journal, const Text<4>& company_code, const Text<1>& layout_flag,
                  const DateChoices& choices, Listing& listing) {
  JournalRecord entry = first_by_currency(company_code);
  Status status = layout_flag == BY_OFFICE
                      ? journal.get_greater_or_equal(entry)
                      : journal.get_greater_or_equal(entry, first_by_office(company_code));
  while (status == BTR_STATUS_SUCCESS && entry.company_code == company_code) {
    if (selects(choices, entry)) listing.add(entry);
    status = journal.get_next(entry);
  }
  if (status == BTR_STATUS_SUCCESS || status == BTR_STATUS_END_OF_FILE) listing.finish();
}

class JournalListing {
 public:
  void run(CommonArea& common_area, const Date& date_1, const Text<1>& mode_1, const Date& date_2,
           const Text<1>& mode_2, const Date& date_3, const Text<1>& mode_3, const Date& date_4,
           const Text<1>& mode_4, const Text<1>& layout_flag, const Text<1>& consistency_flag) {
    const DateChoices choices{
        {{date_1, mode_1}, {date_2, mode_2}, {date_3, mode_3}, {date_4, mode_4}}};
    audited_run(common_area, NAMES, request_items_, [&] {
      ListingPage page{common_area, writer_, page_number_};
      ListingNames names{common_area};
      RunOutcome outcome{common_area};
      Listing listing{common_area, outcome, page, names, options_of(layout_flag, consistency_flag)};
      JournalModule journal{common_area};

      writer_.open_spool_job(common_area, {"VORPT26A", common_area.report_class_code, LINE_WIDTH});
      list_company(journal, common_area.company_code, layout_flag, choices, listing);
      writer_.close_spool_job();
      names.close_account_module();
      journal.close();
      names.close_heading_modules();
      writer_.close_spool_files();
    });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  ReportWriter writer_;
  Digits<4> page_number_;  ///< Runs on from one call to the next.
};

}  // namespace
}  // namespace treasury::journal_listing

TREASURY_PROGRAM(VORPT26A, treasury::journal_listing::JournalListing, 11)
