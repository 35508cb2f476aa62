// The accounting voucher that a model can print on a check's stub.
#pragma once

#include "COPYS/check_printing/check_lines.h"
#include "records/loan_accounting_entry_record.h"

namespace treasury {

/// What follows the voucher's keyword in the model. Column 0 is not printed.
struct VoucherSettings {
  std::size_t account_column = 0;
  std::size_t name_column = 0;
  std::size_t debit_column = 0;
  std::size_t credit_column = 0;
  bool totals_with_block = false;

  /// Each setting counts only at its own distance from the brace:
  ///
  ///   {POLIZACONTABLE}CUENTA=001 NOMBRE=032 CARGOS=090 ABONOS=105 CT
  static VoucherSettings read(const DocumentLine& line, std::size_t brace_column);
};

/// Adds voucher lines to the check that is being composed.
class VoucherBlock {
 public:
  VoucherBlock(CheckRun& run, CheckLines& lines) : run_(run), lines_(lines) {}

  /// A line for each entry, and then the totals between two rules if the settings ask for them.
  void add_block(const VoucherSettings& settings);

  /// The totals of the last block, unless it has printed them itself.
  void add_totals();

 private:
  void add_entry(const LoanAccountingEntryRecord& entry);
  void add_rule(char symbol);
  void add_totals_line(std::string_view label);
  bool has_totals() const { return debit_total_ != 0 || credit_total_ != 0; }

  CheckRun& run_;
  CheckLines& lines_;
  VoucherSettings settings_;
  Cents debit_total_ = 0;
  Cents credit_total_ = 0;
};

}  // namespace treasury
