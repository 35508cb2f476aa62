// What the final run writes to the accounting module: voucher numbers, a copy of every entry, and
// summary entries for every account line.
#pragma once

#include "COPYS/frame/processing_program.h"
#include "COPYS/summary/summary.h"
#include "records/voucher_counter_record.h"

namespace treasury {

struct PostingChoice {
  bool entry_copies;
  bool summary_entries;
  Text<1> summary_voucher_type;
};

/// One run's posting. Whatever would lose an entry or post a wrong one fails the run.
class Posting final : public AccountPosting {
 public:
  Posting(CommonArea& common_area, RunOutcome& outcome, const PostingChoice& choice)
      : common_area_(common_area), outcome_(outcome), choice_(choice) {}

  void copy_detail_to_journal(const JournalRecord& entry);

  /// Draws a number even where no summary entry will carry it.
  std::optional<Voucher> next_voucher_number(const AccountGroup& group) override;

  void post_account_summary(const AccountGroup& group, const PostingOffice& office,
                            const Sums& sums) override;

  /// A module of the suite may raise the error flag too.
  bool failed() const override {
    return outcome_.failed() || common_area_.error_flag != ERROR_FLAG_CLEAR;
  }

  void close_modules();

 private:
  void post_sum(std::string_view debit_credit, Cents sum);
  Status insert_journal_entry();

  CommonArea& common_area_;
  RunOutcome& outcome_;
  PostingChoice choice_;
  FileModule<VoucherCounterFile> counters_{common_area_, OPEN_MODE_NORMAL};
  FileModule<AccountingJournalFile> accounting_journal_{common_area_, OPEN_MODE_NORMAL};
  Digits<6> voucher_number_;

  /// Every insert is made from here, so a summary entry inherits the fields that it does not set
  /// from the last entry copied.
  JournalRecord posting_buffer_ = blank<JournalRecord>();
};

}  // namespace treasury
