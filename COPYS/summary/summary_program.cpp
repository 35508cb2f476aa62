// One run of a summary that posts nothing: its key, its filters and its closes.
#include "COPYS/summary/summary_program.h"

#include "COPYS/journal/start_keys.h"
#include "COPYS/summary/summary.h"
#include "platform/journal_module.h"
#include "records/voucher_counter_record.h"

namespace treasury {
namespace {

// Reads the journal in key order from a chosen start and hands the selected entries to a summary
// that has no posting. The reading goes on until a read does not succeed, with the filters
// dropping entries on the way. The spool job is opened before the first read and closed before the
// file modules, and the spool files are closed last.
constexpr std::string_view EVERY_OFFICE = "000";
/// Where the reading by operator starts: company "0000" and those below it are never read.
constexpr Text<4> FIRST_COMPANY = "0001";

bool selects(const SummarySelection& selection, const JournalRecord& entry) {
  // The office filter looks at `office_code`, whereas the summary's office totals go by
  // `second_office_code`.
  const std::int64_t wanted_operator = selection.operator_filter.value();
  return (wanted_operator == 0 || wanted_operator == entry.entry_user_number.value()) &&
         (selection.office_code_filter == EVERY_OFFICE ||
          selection.office_code_filter == entry.office_code);
}

Status read_first(JournalModule& journal, JournalRecord& entry, const Text<4>& company_code,
                  const SummarySelection& selection) {
  const Packed<8> wanted_operator = selection.operator_filter.value();
  // A wanted operator also selects the operator key, even when the summary does not break by
  // operator. `company_code` then plays no part.
  if (selection.by_operator || wanted_operator.value() != 0) {
    return journal.get_greater_or_equal(entry,
                                        first_by_operator(FIRST_COMPANY, text_of(wanted_operator)));
  }
  return journal.get_greater_or_equal(entry, first_by_account(company_code));
}

}  // namespace

void print_summary(CommonArea& common_area, ReportWriter& writer,
                   const SummaryDeclaration& declaration, const SummarySelection& selection) {
  RunOutcome outcome{common_area};
  Summary summary{common_area, writer, outcome, declaration.style, selection.by_operator};
  writer.open_spool_job(common_area, declaration.style.spool_attributes(common_area));

  JournalModule journal{common_area};
  auto entry = blank<JournalRecord>();
  const Text<4> company_code =
      declaration.starts_at_own_company ? common_area.company_code : COMPANY_ZEROS;
  Status status = read_first(journal, entry, company_code, selection);
  for (; status == BTR_STATUS_SUCCESS; status = journal.get_next(entry)) {
    if (selects(selection, entry)) summary.add(entry);
  }
  // Any other status leaves the last account line unprinted too. Where no entry was selected,
  // every sum is zero and no heading is printed either.
  if (status == BTR_STATUS_END_OF_FILE) summary.finish();

  writer.close_spool_job();
  summary.close_name_modules();
  journal.close();
  if (declaration.closes_posting_modules) {
    FileModule<VoucherCounterFile>{common_area}.close();
    FileModule<AccountingJournalFile>{common_area}.close();
  }
  summary.close_office_module();
  writer.close_spool_files();
}

}  // namespace treasury
