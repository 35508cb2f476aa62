// The text file into which a run copies its movements on request.
#pragma once

#include "platform/file_handler.h"
#include "programa/daily_cash/selection.h"

namespace treasury::daily_cash {

/// The file is created for its first line, and named after the run's dates. It is written under a
/// working name beside it and takes its own name only once it is whole, so that a file of that
/// name is always some run's whole export: an earlier run's goes when this one's begins, and this
/// one's arrives whole. The first failure is reported and ends the export, whose file, which would
/// hold only part of the run's movements, is then removed; a file that cannot be removed is
/// reported as a Delete.
class MovementExport {
 public:
  MovementExport(CommonArea& common_area, const Selection& selection)
      : common_area_(common_area), selection_(selection) {}

  void write(const Movement& movement);

  /// Ends the export, which then takes its own name.
  void close();

  /// Ends an export that a failed read of the movements has cut short, the read being reported as
  /// the export's failure. Before the first export there is nothing to do.
  void abandon(Operation failed_read, Status read_status);

 private:
  using FileName = Text<26>;

  bool begin();
  Status name_files();
  bool ok_else_fail(Operation operation, Status status);
  bool removed_else_reported(FileName& name);

  CommonArea& common_area_;
  Selection selection_;
  LineSequentialFile file_;
  FileName file_name_;     ///< Blank until the export begins.
  FileName working_name_;  ///< What the file is written under until it is whole.
  bool failed_ = false;
};

}  // namespace treasury::daily_cash
