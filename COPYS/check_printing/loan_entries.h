// What the loans module knows of a check: its accounting entries and its borrower.
#pragma once

#include "COPYS/check_printing/check_run.h"
#include "platform/file_module.h"
#include "records/loan_accounting_entry_record.h"

namespace treasury {

/// One pass over the check's entries of one code. A read error fails the run.
class LoanEntries {
 public:
  LoanEntries(CheckRun& run, std::string_view entry_code);

  /// Moves to the first entry, or on to the next. False when there is none.
  bool advance();

  const LoanAccountingEntryRecord& entry() const { return entry_; }

  /// Whether the pass ended at another check's entry or at the end of the file.
  bool is_complete() const {
    return status_ == BTR_STATUS_SUCCESS || status_ == BTR_STATUS_END_OF_FILE;
  }

 private:
  bool read();

  CheckRun& run_;
  std::string_view entry_code_;
  LoanEntryCheckKey key_;
  FileModule<LoanAccountingEntryFile> file_;
  LoanAccountingEntryRecord entry_ = blank<LoanAccountingEntryRecord>();
  Status status_ = BTR_STATUS_SUCCESS;
  bool started_ = false;
};

/// All blank for a check that pays no loan.
struct Borrower {
  Text<68> client_name;
  Text<19> loan_number;
  Text<25> office_name;
};

/// A client or an office that is not found is named by its code.
Borrower find_borrower(CheckRun& run);

}  // namespace treasury
