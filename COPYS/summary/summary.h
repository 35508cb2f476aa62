// The accounting summary: one line for each ledger account, with totals by date, second office and
// company. VORPT27A, VORPT28A and VORPT29A all print it, and the last also posts it.
#pragma once

#include <array>
#include <optional>

#include "COPYS/frame/processing_program.h"
#include "COPYS/journal/sums.h"
#include "COPYS/summary/summary_page.h"
#include "platform/file_module.h"
#include "records/currency_record.h"
#include "records/journal_record.h"
#include "records/ledger_account_record.h"
#include "records/office_record.h"
#include "records/operator_record.h"

namespace treasury {

/// The values that the entries of one account line share.
struct AccountGroup {
  Text<4> company_code;
  Text<3> currency_code;
  Digits<8> operator_number;  ///< Zero in a summary that is not by operator.
  Text<3> second_office_code;
  Date entry_date;
  Text<30> ledger_account_number;
  Text<3> office_code;
  Digits<4> cost_centre_code;
};

/// The office that a group's summary entries go to. Nothing when the offices could not be read.
using PostingOffice = std::optional<Text<3>>;

/// What the final run does around each account line.
class AccountPosting {
 public:
  /// Before each line of a date group, until the group has a voucher.
  virtual std::optional<Voucher> next_voucher_number(const AccountGroup& group) = 0;

  /// After each line.
  virtual void post_account_summary(const AccountGroup& group, const PostingOffice& office,
                                    const Sums& sums) = 0;

  /// The summary prints nothing more once this is so.
  virtual bool failed() const = 0;

 protected:
  ~AccountPosting() = default;
};

/// One run's summary.
class Summary {
 public:
  Summary(CommonArea& common_area, ReportWriter& writer, RunOutcome& outcome,
          const SummaryStyle& style, bool by_operator, AccountPosting* posting = nullptr);

  /// The entries must come grouped as `AccountGroup` lists its fields. An amount that is not a
  /// number, or a date that is not a day of the calendar, fails the run; the summary goes on all
  /// the same unless it posts.
  void add(const JournalRecord& entry);

  /// Prints the groups that are still open.
  void finish() { close_groups(COMPANY); }

  void close_name_modules();
  void close_office_module() { offices_.close(); }

 private:
  /// From the innermost. A company's group is also that of one currency and operator.
  enum Level { ACCOUNT, DATE, OFFICE, COMPANY, LEVEL_COUNT };

  std::optional<Level> break_before(const AccountGroup& next) const;
  void close_groups(Level outermost);
  void open_groups(Level outermost);
  void summary_account_line(const Sums& sums);

  Text<40> account_name_lookup();
  void currency_heading();
  void operator_heading();
  void office_heading();

  template <class File>
  Status look_up(FileModule<File>& file, typename File::Record& record) const;

  bool stopped() const { return posting_ != nullptr && posting_->failed(); }

  CommonArea& common_area_;
  RunOutcome& outcome_;
  const SummaryStyle& style_;
  bool by_operator_;
  AccountPosting* posting_;
  SummaryPage page_;

  FileModule<LedgerAccountFile> accounts_{common_area_};
  FileModule<CurrencyFile> currencies_{common_area_};
  FileModule<OperatorFile> operators_{common_area_};
  FileModule<OfficeFile> offices_{common_area_};

  AccountGroup group_;
  bool has_entries_ = false;
  std::array<Sums, LEVEL_COUNT> sums_;
  Text<20> national_currency_name_ = common_area_.national_currency_name;
  PostingOffice posting_office_;
};

}  // namespace treasury
