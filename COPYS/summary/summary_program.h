// A program that prints the accounting summary and changes nothing.
#pragma once

#include "COPYS/frame/processing_program.h"
#include "COPYS/summary/summary_page.h"

namespace treasury {

struct SummaryDeclaration {
  RunNames names;
  SummaryStyle style;

  /// Passes over lower companies, unless it reads by operator. Higher ones are always summarised.
  bool starts_at_own_company = false;

  /// Closes the voucher counters and the accounting journal too, should the caller have them open.
  bool closes_posting_modules = false;
};

struct SummarySelection {
  bool by_operator;
  Text<3> office_code_filter;  ///< "000": every office.
  Digits<8> operator_filter;   ///< Zero: every operator.
};

/// A journal that cannot be read to its end leaves the summary without its last totals. An amount
/// that is not a number flags the run, and is marked in place of every sum that it went into.
void print_summary(CommonArea& common_area, ReportWriter& writer,
                   const SummaryDeclaration& declaration, const SummarySelection& selection);

template <const SummaryDeclaration& DECLARATION>
class SummaryProgram {
 public:
  void run(CommonArea& common_area, const Text<1>& operator_break_flag,
           const Text<3>& office_code_filter, const Digits<8>& operator_filter) {
    audited_run(common_area, DECLARATION.names, request_items_, [&] {
      print_summary(common_area, writer_, DECLARATION,
                    {operator_break_flag == "S", office_code_filter, operator_filter});
    });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  ReportWriter writer_;
};

}  // namespace treasury
