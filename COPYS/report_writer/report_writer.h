// The report writer (PROCESO), through which every listing and summary prints.
#pragma once

#include <optional>

#include "COPYS/report_writer/line_count.h"
#include "COPYS/report_writer/spool_job.h"
#include "COPYS/report_writer/text_copy.h"
#include "records/print_line.h"

namespace treasury {

/// A member of the report's program: the record manager knows the spool files by their place in
/// it, and it remembers the last text copy's path. Each run opens one job, writes its lines, and
/// takes both closing steps, with whatever it has to do between them.
///
/// A failure is reported through GUMBR31 and never to the report, which goes on. While no job has
/// been opened, writing and closing do nothing.
class ReportWriter {
 public:
  /// Starts the text copy and the job, and chooses `lines_per_page` for the report's width.
  void open_spool_job(CommonArea& common_area, const SpoolAttributes& attributes);

  /// The report breaks its pages itself. Lines before its first `NEW_PAGE` reach only the copy.
  void write_spool_line(const PrintLine& line);

  /// Writes the page and line totals into the job's header.
  void close_spool_job();

  /// Closes whatever the opening has opened, and so ends the job.
  void close_spool_files();

 private:
  CommonArea* common_area_ = nullptr;  ///< That of the run, while it has a job.
  TextCopy text_copy_;
  std::optional<SpoolJob> job_;
};

}  // namespace treasury
