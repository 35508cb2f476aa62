// The text file into which a run copies its movements on request.
#pragma once

#include <optional>

#include "COPYS/frame/file_placement.h"
#include "platform/file_handler.h"
#include "programa/daily_cash/selection.h"

namespace treasury::daily_cash {

/// The file is created for its first line, and named after the run's dates. It is written under a
/// working name of the run's own and takes its own name only once it is whole, so that a file of
/// that name is always some run's whole export: an earlier run's stays until this one's is whole,
/// and this one's then replaces it, or a file that another run has put there meanwhile. The first
/// failure is reported and ends the export, whose working file, which may hold only part of the
/// run's movements, is then removed; a file that cannot be removed is reported as a Delete. A
/// failed export leaves the file of its name as it finds it, but for an earlier file that stepped
/// aside for it and could not come back: the next export of those dates on this station puts it
/// back.
class MovementExport {
 public:
  MovementExport(CommonArea& common_area, const Selection& selection)
      : common_area_(common_area), selection_(selection) {}

  /// Writes the movement's line. False where a figure that the line would take from the movement's
  /// module is no number: the export is then refused.
  [[nodiscard]] bool write(const Movement& movement);

  /// Ends the export, which then takes its own name.
  void close();

  /// Ends an export that a failed read of the movements has cut short, the read being reported as
  /// the export's failure. Before the first export there is nothing to do.
  void abandon(Operation failed_read, Status read_status);

  /// Ends the export without a report, for movements that it must not carry: nothing of it takes
  /// the name, and nothing more is written.
  void refuse();

 private:
  bool begin();
  bool ok_else_fail(Operation operation, Status status);
  void fail(Operation operation, Status status);

  CommonArea& common_area_;
  Selection selection_;
  LineSequentialFile file_;
  std::optional<FilePlacement> placement_;  ///< None until the export begins.
  bool failed_ = false;
};

}  // namespace treasury::daily_cash
