// One report in the suite's print spool: a header in the control file, an entry in the index, and
// a file of lines.
#pragma once

#include <string_view>

#include "COPYS/report_writer/spool_file.h"
#include "records/spool_index_record.h"
#include "records/spool_line_record.h"

namespace treasury {

/// What a report says of itself in its job's header.
struct SpoolAttributes {
  Text<8> spool_program_id;
  Text<2> spool_pitch;
  Digits<3> spool_line_width;
};

class SpoolJob {
 public:
  explicit SpoolJob(CommonArea& common_area) : common_area_(common_area) {}

  /// Stops at the first failure, which it reports, and leaves open what it has opened.
  bool open(const SpoolAttributes& attributes, std::string_view text_copy_path);

  /// A line that cannot be stored is reported, and counted all the same.
  void write(const PrintLine& line);

  void write_totals();
  void close_files();

 private:
  bool locate_files();
  bool insert_header(const SpoolAttributes& attributes);
  bool name_line_file(const SpoolKey& key);
  void fill_header(const SpoolKey& key, const SpoolAttributes& attributes);
  bool insert_index_entry(std::string_view text_copy_path);
  bool open_line_file();

  CommonArea& common_area_;
  SpoolHeaderRecord header_;
  SpoolLineRecord line_record_;
  SpoolIndexRecord index_entry_;
  SpoolFile control_file_{common_area_, SPOOL_CONTROL_FILE, bytes_of(header_)};
  SpoolFile line_file_{common_area_, SPOOL_LINE_FILE, bytes_of(line_record_)};
  SpoolFile index_file_{common_area_, SPOOL_INDEX_FILE, bytes_of(index_entry_)};

  /// An update replaces the control file's current record, which until then may be the counter.
  bool header_is_current_ = false;
  Digits<8> job_page_count_;
  Digits<7> job_line_count_;
};

}  // namespace treasury
