// Draws voucher numbers and inserts into the accounting journal.
#include "programa/posting/posting.h"

#include <utility>

#include "platform/clock.h"

namespace treasury {
namespace {

constexpr std::string_view SUMMARY_ENTRY_TEXT = "RESUMEN DEL DIA";

/// While it lives, both dates of the common area are an entry's own, so that the accounting
/// journal, opened anew, is that of the entry's period.
class PeriodOfEntry {
 public:
  // Each exchange saves the run's date and puts the entry's in its place.
  PeriodOfEntry(CommonArea& common_area, const Date& entry_date)
      : common_area_(common_area),
        process_date_(std::exchange(common_area.process_date, entry_date)),
        period_date_(std::exchange(common_area.period_date, entry_date)) {}
  // A copy would put the run's dates back when it ended, while the first object still needed the
  // entry's.
  PeriodOfEntry(const PeriodOfEntry&) = delete;
  PeriodOfEntry& operator=(const PeriodOfEntry&) = delete;

  ~PeriodOfEntry() {
    common_area_.process_date = process_date_;
    common_area_.period_date = period_date_;
  }

 private:
  CommonArea& common_area_;
  Date process_date_;
  Date period_date_;
};

}  // namespace

void Posting::copy_detail_to_journal(const JournalRecord& entry) {
  // After a failure nothing more is copied, whether the outcome or the common area's error flag
  // reports it.
  if (!choice_.entry_copies || failed()) return;
  posting_buffer_ = entry;
  const Status status = insert_journal_entry();
  if (status != BTR_STATUS_SUCCESS)
    outcome_.fail("NO SE PUDO GRABAR UN MOVIMIENTO EN CONTABILIDAD");
}

// Reads the counter of the group's company, second office, year and voucher type, adds one and
// writes it back. A stored 41 becomes 42, and 42 is returned. A voucher is returned only when the
// update succeeded.
std::optional<Voucher> Posting::next_voucher_number(const AccountGroup& group) {
  auto record = blank<VoucherCounterRecord>();
  record.company_code = group.company_code;
  record.office_code = group.second_office_code;
  record.year = group.entry_date.year();
  record.voucher_type = choice_.summary_voucher_type;
  record.counter = 1;  // what an office or a year without a counter posts under

  const Status read = counters_.get_equal(record);
  bool drawn = false;
  if (read == BTR_STATUS_SUCCESS) {
    ++record.counter;
    drawn = counters_.update(record) == BTR_STATUS_SUCCESS;
  }
  // Kept even when nothing was drawn, because `post_account_summary` takes its number from here:
  // without a counter record that is 1.
  voucher_number_ = record.counter.value();
  if (drawn) return Voucher{choice_.summary_voucher_type, voucher_number_};

  // A missing counter is no failure. Any other failed read, or a failed update, fails the run only
  // if summary entries are to carry the number.
  if (choice_.summary_entries && read != BTR_STATUS_KEY_NOT_FOUND) {
    outcome_.fail("NO SE PUDO OBTENER EL NUMERO DE COMPROBANTE");
  }
  return std::nullopt;
}

// Relies on `next_voucher_number` having been called for this group. Fills the fields that both
// sides share and leaves the side and the amount to `post_sum`.
void Posting::post_account_summary(const AccountGroup& group, const PostingOffice& office,
                                   const Sums& sums) {
  if (!choice_.summary_entries) return;
  if (!office) {
    outcome_.fail("NO SE PUDO LEER LA OFICINA DEL RESUMEN");
    return;
  }
  JournalRecord& entry = posting_buffer_;
  entry.company_code = group.company_code;
  entry.currency_code = group.currency_code;
  entry.office_code = Digits<3>{Digits<3>{group.office_code}.value()};
  entry.second_office_code = *office;
  entry.entry_date = group.entry_date;
  entry.voucher_type = choice_.summary_voucher_type;
  entry.journal_voucher_number = voucher_number_;
  entry.ledger_account_number = group.ledger_account_number;
  entry.cost_centre_code = group.cost_centre_code;
  entry.entry_text = SUMMARY_ENTRY_TEXT;
  entry.second_cost_centre_code = group.cost_centre_code;
  entry.entry_user_number = common_area_.user_number.value();
  entry.stamp_station_number = common_area_.station_number.value();
  entry.stamp_time = now().time.value();
  entry.stamp_flag = "1";
  // Read while no PeriodOfEntry is alive, so this is the run's process date and not the entry's.
  entry.stamp_date = common_area_.process_date.value();

  // Credit and debit become separate entries under one voucher number; with a credit of 0 and a
  // debit of 500, only the debit is inserted.
  post_sum(ENTRY_CREDIT, sums.credit);
  post_sum(ENTRY_DEBIT, sums.debit);
}

void Posting::close_modules() {
  counters_.close();
  accounting_journal_.close();
}

void Posting::post_sum(std::string_view debit_credit, Cents sum) {
  // The check for failure also keeps the debit from being posted after the credit has failed.
  if (sum == 0 || failed()) return;
  posting_buffer_.debit_credit = debit_credit;
  posting_buffer_.amount = sum;
  // Reading the amount back shows whether the field could hold it. A sum that comes back different
  // fails the run before anything is inserted.
  if (posting_buffer_.amount.value() != sum) {
    outcome_.fail("EL IMPORTE DEL RESUMEN ES DEMASIADO GRANDE");
  } else if (insert_journal_entry() != BTR_STATUS_SUCCESS) {
    outcome_.fail("NO SE PUDO GRABAR EL RESUMEN EN CONTABILIDAD");
  }
}

Status Posting::insert_journal_entry() {
  // The journal is closed first so that the insert opens it anew under the dates set on the next
  // line. Left open, it would still be that of the previous entry's period.
  accounting_journal_.close();
  const PeriodOfEntry period{common_area_, posting_buffer_.entry_date};
  // The insert is complete before `period` is destroyed and the run's dates return, on success and
  // on failure alike.
  return accounting_journal_.insert(posting_buffer_);
}

}  // namespace treasury
