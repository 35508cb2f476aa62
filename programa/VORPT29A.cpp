// VORPT29A: the final run of the day. It prints the accounting summary, posts the treasury's
// journal to the accounting module in one transaction, and deletes the journal only once that
// transaction is committed.
#include <optional>

#include "COPYS/file_access/catalogue.h"
#include "COPYS/frame/program.h"
#include "COPYS/journal/start_keys.h"
#include "platform/journal_module.h"
#include "platform/suite.h"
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
    const bool posted = settle_transaction();
    if (!posted || !journal_exists_) {
      journal_.close();
    } else if (!delete_journal()) {
      outcome_.fail(
          "EL DIA QUEDO CONTABILIZADO, PERO SU DIARIO NO SE PUDO BORRAR: BORRELO ANTES DE OTRO "
          "PROCESO DEFINITIVO");
    }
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
    // No file is an empty journal: a final run that ends well deletes it. But the two reads must
    // agree on the file: one found by the check and gone at the reading is a read that failed, and
    // one that appears after the check may hold what the check did not see.
    journal_exists_ = has_file(status);
    if (journal_exists_ != has_file(below)) {
      outcome_.fail(JOURNAL_NOT_READ);
      return;
    }
    if (!journal_exists_) return;
    journal_file_ = visible_journal_file();

    for (; status == BTR_STATUS_SUCCESS; status = journal_.get_next(entry)) {
      summary_.add(entry);
      posting_.copy_detail_to_journal(entry);
      if (posting_.failed()) return;
    }
    if (status == BTR_STATUS_END_OF_FILE) {
      summary_.finish();
    } else {
      outcome_.fail(JOURNAL_NOT_READ);
    }
  }

  /// Whether a read of the journal found its file, whatever the file held.
  static bool has_file(Status status) { return status != BTR_STATUS_FILE_NOT_OPEN; }

  /// The journal is deleted as a whole, so an entry that sorts before the start key, where the
  /// reading never comes, stops the run before anything is posted: a blank company, or under the
  /// operator key company "0000", whose packed operator number sorts below the start key's zeros.
  /// `below` answers a read for an entry before the start key.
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

  /// The journal's file, where its module finds it through the catalogue, once the reading has
  /// found it there; none where the existence test does not see it, for a test that cannot see the
  /// file now cannot show later that it is gone.
  std::optional<FilePath> visible_journal_file() {
    FilePath path = catalogue_lookup(common_area_, journal_module_name()).path;
    if (file_presence(bytes_of(path)) != LegacyPresence::PRESENT) return std::nullopt;
    return path;
  }

  /// Whether the journal is gone once its module was asked to delete it. The module's message on a
  /// failure passes through programs of the suite, which may clear its number, and an existence
  /// test that fails says nothing: only the record manager's "not found" decides.
  bool delete_journal() {
    journal_.close(DELETE_ON_CLOSE_KEY);
    return journal_file_ && file_presence(bytes_of(*journal_file_)) == LegacyPresence::ABSENT;
  }

  void close_all_but_the_journal() {
    writer_.close_spool_job();
    summary_.close_name_modules();
    posting_.close_modules();
    summary_.close_office_module();
    writer_.close_spool_files();
  }

  /// Whether the day stands posted.
  bool settle_transaction() {
    if (posting_.failed()) {
      transaction_.abort_transaction();
      return false;
    }
    if (transaction_.end_transaction()) return true;
    outcome_.fail("NO SE PUDO CONFIRMAR LA TRANSACCION");
    return false;
  }

  CommonArea& common_area_;
  ReportWriter& writer_;
  bool reads_by_account_;
  RunOutcome outcome_{common_area_};
  Transaction transaction_{common_area_};

  /// Held exclusively to the end, so that no entry arrives between the reading and the deletion.
  JournalModule journal_{common_area_, OPEN_MODE_EXCLUSIVE};
  bool journal_exists_ = false;
  std::optional<FilePath> journal_file_;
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
