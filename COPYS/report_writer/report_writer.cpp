// Sends a report to its spool job and to its text copy.
#include "COPYS/report_writer/report_writer.h"

namespace treasury {
namespace {

// Passes each print line to the text copy, unless the switch turns that off, and to the spool job.
// Opening keeps the run's common area for the calls that follow; close_spool_files drops it
// together with the job, so the totals must be written before it.
bool wants_text_copy(const CommonArea& common_area) {
  return common_area.text_copy_switch != "N";
}

void choose_print_settings(CommonArea& common_area, const Digits<3>& line_width) {
  // The leading zero makes the width four characters, 132 becoming "0132", for a comparison as
  // text.
  if (common_area.printer_width >= Text<4>::joined({"0", line_width})) {
    common_area.active_print_setting = common_area.normal_print_setting;
    common_area.lines_per_page = common_area.normal_lines_per_page;
  } else {
    common_area.active_print_setting = common_area.compressed_print_setting;
    common_area.lines_per_page = common_area.compressed_lines_per_page;
  }
}

}  // namespace

void ReportWriter::open_spool_job(CommonArea& common_area, const SpoolAttributes& attributes) {
  common_area_ = &common_area;
  if (wants_text_copy(common_area)) text_copy_.open(common_area);
  // The copy is opened first because its path goes into the job's index entry. The job exists even
  // if its opening fails, so lines still reach the copy and the closing steps still run.
  if (job_.emplace(common_area).open(attributes, text_copy_.path())) {
    choose_print_settings(common_area, attributes.spool_line_width);
  }
}

void ReportWriter::write_spool_line(const PrintLine& line) {
  if (!job_) return;
  if (wants_text_copy(*common_area_)) text_copy_.write(line.text);
  job_->write(line);
  common_area_->line_notice_text = "";
}

void ReportWriter::close_spool_job() {
  if (job_) job_->write_totals();
}

void ReportWriter::close_spool_files() {
  if (job_) job_->close_files();
  text_copy_.close();
  job_.reset();
  common_area_ = nullptr;
}

}  // namespace treasury
