// Reads reports back from the print spool, and spells the lines that a test expects of them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "COPYS/editing/cells.h"
#include "records/common_area.h"
#include "records/spool_index_record.h"
#include "records/spool_line_record.h"

namespace treasury::test {

struct SpooledJob {
  SpoolHeaderRecord header;
  std::string text_copy_path;            ///< From the index, without trailing blanks.
  std::vector<SpoolLineRecord> records;  ///< By page and line, as the spool's reader meets them.

  /// Each line as its carriage control, "|" and its text without trailing blanks: "01|TOTAL".
  std::vector<std::string> lines() const;

  /// The texts alone.
  std::vector<std::string> texts() const;
};

/// Every job of both environments, by key. These reads go through the catalogue and the record
/// manager, where a test's own spies and faults see them.
std::vector<SpooledJob> spooled_jobs(CommonArea& common_area);

/// The job with the highest number in the common area's environment. Throws when there is none.
SpooledJob last_job(CommonArea& common_area);

/// An entry of `texts()`: `text_with({{1, "TOTAL"}, {32, "12.50"}})`.
std::string text_with(std::initializer_list<Cell> cells);

/// An entry of `lines()`: `line_with("01", {{1, "TOTAL"}, {32, "12.50"}})`.
std::string line_with(std::string_view carriage_control, std::initializer_list<Cell> cells);

}  // namespace treasury::test
