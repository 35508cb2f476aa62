// VORPT29A: the final run of the day. It prints the accounting summary and posts the treasury's
// journal to the accounting module in one transaction, which also takes each entry that it posts
// out of the journal; the journal's file goes only once it is empty.
#include <optional>

#include "COPYS/frame/program.h"
#include "COPYS/journal/start_keys.h"
#include "platform/journal_module.h"
#include "platform/transaction.h"
#include "programa/posting/day_register.h"
#include "programa/posting/posting.h"

namespace treasury {
namespace {

constexpr RunNames NAMES{.audit_name = "vorpt29a", .program_id = "VORPT29A"};

constexpr SummaryStyle STYLE{
    .spool_program_id = "VORPT29A",
    .printed_program_id = "VORPT29A",
    .caption = "DEFINITIVO",
    .title_column = 18,
    .currency_column = 63,
    .national_currency_after_break = "MONEDA NACIONAL",
    .takes_names_whatever_the_status = true,
};

constexpr std::string_view POST_NOTHING = "N";
constexpr std::string_view SUMMARY_ENTRIES_ONLY = "R";
constexpr std::string_view ENTRY_COPIES_ONLY = "D";

// Any other `key_break_flag` reads by operator without a break for each.
constexpr std::string_view BY_ACCOUNT = "N";
constexpr std::string_view BY_OPERATOR = "S";

constexpr std::string_view JOURNAL_NOT_READ = "NO SE PUDO LEER EL DIARIO DE TESORERIA";

/// What the journal holds once the run has read it, as a read from the start key finds it.
enum class JournalLeft {
  NOTHING,
  FIRST_ENTRY_READ,  ///< The entry that the reading began with: nothing it took out is gone.
  OTHER_ENTRIES,
  UNKNOWN,  ///< The read failed.
};

class FinalRun {
 public:
  FinalRun(CommonArea& common_area, ReportWriter& writer, const PostingChoice& choice,
           const Text<1>& key_break_flag)
      : common_area_(common_area),
        writer_(writer),
        reads_by_account_(key_break_flag == BY_ACCOUNT),
        posting_(common_area, outcome_, choice),
        summary_(common_area, writer, outcome_, STYLE, key_break_flag == BY_OPERATOR, &posting_) {}

  void run(NoticeWriter& notices) {
    common_area_.error_flag = ERROR_FLAG_CLEAR;
    if (transaction_.begin()) {
      writer_.open_spool_job(common_area_, STYLE.spool_attributes(common_area_));
      summarise_and_post();
    } else {
      outcome_.fail("NO SE PUDO INICIAR LA TRANSACCION");
    }
    close_all_but_the_journal();
    if (!posting_.failed()) record_day_register(common_area_, notices);
    // The reading found the journal empty at its end, and the run has held it alone since.
    const bool posted = settle_transaction();
    journal_.close(posted && journal_exists_ ? DELETE_ON_CLOSE_KEY : 0);
  }

 private:
  void summarise_and_post() {
    // A caller that left the module open, as the cash desk does after its inserts, would have the
    // run read in the caller's mode, and other stations write on behind the reading.
    journal_.close();
    auto entry = blank<JournalRecord>();
    const Status below =
        from_start_key([&](const auto& start_key) { return journal_.get_less(entry, start_key); });
    if (!reaches_every_entry(below)) return;
    Status status = from_start_key(
        [&](const auto& start_key) { return journal_.get_greater_or_equal(entry, start_key); });
    // No file is an empty journal. But the two reads must agree on the file: one found by the
    // check and gone at the reading is a read that failed, and one that appears after the check
    // may hold what the check did not see.
    journal_exists_ = has_file(status);
    if (journal_exists_ != has_file(below)) {
      outcome_.fail(JOURNAL_NOT_READ);
      return;
    }
    if (status == BTR_STATUS_SUCCESS) first_entry_read_ = entry;

    for (; status == BTR_STATUS_SUCCESS; status = journal_.get_next(entry)) {
      summary_.add(entry);
      posting_.copy_detail_to_journal(entry);
      if (!posting_.failed()) take_out_of_journal(entry);
      if (posting_.failed()) return;
    }
    if (status != BTR_STATUS_END_OF_FILE) {
      if (journal_exists_) outcome_.fail(JOURNAL_NOT_READ);
      return;
    }
    summary_.finish();
    // A 9 that came too early leaves entries unread, and the journal still holds them. Without a
    // transaction what was read stays posted.
    if (!posting_.failed() && journal_left() != JournalLeft::NOTHING) {
      outcome_.fail(common_area_.uses_transactions()
                        ? "EL DIARIO DE TESORERIA NO SE LEYO HASTA SU FIN: NO SE CONTABILIZO NADA"
                        : "EL DIARIO DE TESORERIA NO SE LEYO HASTA SU FIN: SE CONTABILIZO LO "
                          "LEIDO, Y LO DEMAS QUEDA EN EL DIARIO");
    }
  }

  /// Whether a read of the journal found its file, whatever the file held.
  static bool has_file(Status status) { return status != BTR_STATUS_FILE_NOT_OPEN; }

  /// An entry that sorts before the start key, where the reading never comes, stops the run before
  /// anything is posted: a blank company, or under the operator key company "0000", whose packed
  /// operator number sorts below the start key's zeros. `below` answers a read for an entry
  /// before the start key.
  bool reaches_every_entry(Status below) {
    if (below == BTR_STATUS_END_OF_FILE || below == BTR_STATUS_FILE_NOT_OPEN) return true;
    outcome_.fail(below == BTR_STATUS_SUCCESS
                      ? "HAY MOVIMIENTOS DEL DIARIO QUE EL PROCESO NO PUEDE LEER (EMPRESA EN "
                        "BLANCO O 0000): NO SE CONTABILIZO NADA"
                      : JOURNAL_NOT_READ);
    return false;
  }

  /// Reads with the start value of the key that the run reads by.
  template <class Read>
  Status from_start_key(Read read) const {
    return reads_by_account_ ? read(first_by_account(COMPANY_ZEROS))
                             : read(first_by_operator(COMPANY_ZEROS, KEY_ZEROS<5>));
  }

  int reading_key_number() const {
    return reads_by_account_ ? JournalAccountKey::KEY_NUMBER : JournalOperatorKey::KEY_NUMBER;
  }

  /// Within the transaction, which thus posts an entry and takes it out of the journal together.
  /// The reading goes on from the place of the entry taken out.
  void take_out_of_journal(JournalRecord& entry) {
    if (journal_.request(BTR_DELETE, entry, reading_key_number()) != BTR_STATUS_SUCCESS) {
      outcome_.fail("NO SE PUDO SACAR UN MOVIMIENTO DEL DIARIO DE TESORERIA");
    }
  }

  /// The run has held the journal alone since its first read, so nothing has come in since. The
  /// read takes the journal's first entry, not the first from the start key: one below it is left
  /// only where the check for such entries answered the end wrongly.
  JournalLeft journal_left() {
    auto entry = blank<JournalRecord>();
    const Status status = journal_.request(BTR_GET_FIRST, entry, reading_key_number());
    if (status == BTR_STATUS_END_OF_FILE) return JournalLeft::NOTHING;
    if (status != BTR_STATUS_SUCCESS) return JournalLeft::UNKNOWN;
    return first_entry_read_ && text_of(entry) == text_of(*first_entry_read_)
               ? JournalLeft::FIRST_ENTRY_READ
               : JournalLeft::OTHER_ENTRIES;
  }

  void close_all_but_the_journal() {
    writer_.close_spool_job();
    summary_.close_name_modules();
    posting_.close_modules();
    summary_.close_office_module();
    writer_.close_spool_files();
  }

  /// Whether the day stands posted. A commit that answers failure may have been made: the journal
  /// tells, for the entries that the transaction took out of it are gone only if it was.
  bool settle_transaction() {
    if (posting_.failed()) {
      transaction_.abort_transaction();
      return false;
    }
    if (transaction_.end_transaction()) return true;
    // While the transaction may still be open the station's reads see what it holds.
    const JournalLeft left = transaction_.may_still_be_open() || !first_entry_read_
                                 ? JournalLeft::UNKNOWN
                                 : journal_left();
    if (left == JournalLeft::NOTHING) return true;
    outcome_.fail(left == JournalLeft::FIRST_ENTRY_READ
                      ? "NO SE PUDO CONFIRMAR LA TRANSACCION: NO SE CONTABILIZO NADA"
                      : "NO SE PUDO CONFIRMAR LA TRANSACCION, Y NO SE SABE SI SE CONTABILIZO: SE "
                        "CONSERVA EL DIARIO, CON LO QUE NO SE CONTABILIZO");
    return false;
  }

  CommonArea& common_area_;
  ReportWriter& writer_;
  bool reads_by_account_;
  RunOutcome outcome_{common_area_};
  Transaction transaction_{common_area_};

  /// Held exclusively to the end, so that no entry arrives between the reading and the removal.
  JournalModule journal_{common_area_, OPEN_MODE_EXCLUSIVE};
  bool journal_exists_ = false;
  std::optional<JournalRecord> first_entry_read_;
  Posting posting_;
  Summary summary_;
};

class FinalSummary {
 public:
  void run(CommonArea& common_area, Unread /*second*/, const Text<1>& no_posting_flag,
           const Text<1>& posting_part_flag, const Text<1>& summary_voucher_type,
           const Text<1>& key_break_flag) {
    const bool posts = no_posting_flag != POST_NOTHING;
    const PostingChoice choice{.entry_copies = posts && posting_part_flag != SUMMARY_ENTRIES_ONLY,
                               .summary_entries = posts && posting_part_flag != ENTRY_COPIES_ONLY,
                               .summary_voucher_type = summary_voucher_type};
    audited_run(common_area, NAMES, request_items_, [&] {
      FinalRun{common_area, writer_, choice, key_break_flag}.run(notices_);
    });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  ReportWriter writer_;
  NoticeWriter notices_{DAY_REGISTER_PROGRAM};
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT29A, treasury::FinalSummary, 6)
