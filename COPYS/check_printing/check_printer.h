// The one check printer behind VORPT10A and VORPT10A1.
#pragma once

#include <optional>

#include "COPYS/check_printing/check_lines.h"
#include "COPYS/integration/notice_writer.h"

namespace treasury {

/// Where a check that comes from a model goes, whatever printer is selected.
class ModelDestination {
 public:
  /// Takes the lines, short of the end of the job. It fails the run when it cannot.
  virtual void take(CheckRun& run, const CheckLines& lines) = 0;

  /// The check has no model, and goes elsewhere.
  virtual void dismiss() {}

 protected:
  ~ModelDestination() = default;
};

/// A member of its program: it holds what is remembered from one check to the next.
class CheckPrinter {
 public:
  explicit CheckPrinter(const CheckStyle& style) : notices_(style.program_name) {}

  /// Prints or queues the check, marks it when it is printed, and closes what it has used. A check
  /// whose amount is no number is neither printed nor queued.
  void print_check(CheckRun& run, ModelDestination& destination);

 private:
  void read_company_settings(CheckRun& run);

  OdbcLibraryPreload preload_;
  NoticeWriter notices_;
  std::optional<Text<4>> settings_company_;
};

}  // namespace treasury
