// Reads the spool's three files straight from the record manager.
#include "tests/support/spool.h"

#include <stdexcept>

#include "COPYS/file_access/catalogue.h"
#include "tests/support/keyed_records.h"

namespace treasury::test {
namespace {

// Rebuilds print jobs from the spool's files: the catalogue gives the paths of the index and the
// control file, and each header in the control file names the file of its lines. The helpers at
// the end spell expected lines in the same form as the jobs give them, so the two compare as
// strings.
template <class Record>
std::vector<Record> records_of(CommonArea& common_area, const Label& label) {
  OwnRequestItems items;
  return records_at<Record>(common_area, catalogue_lookup(common_area, label, items).path);
}

}  // namespace

std::vector<std::string> SpooledJob::lines() const {
  std::vector<std::string> lines;
  for (const SpoolLineRecord& record : records) {
    lines.push_back(line_with(record.line.carriage_control, {{1, record.line.text}}));
  }
  return lines;
}

std::vector<std::string> SpooledJob::texts() const {
  std::vector<std::string> texts;
  for (const SpoolLineRecord& record : records) texts.emplace_back(record.line.text.trimmed());
  return texts;
}

std::vector<SpooledJob> spooled_jobs(CommonArea& common_area) {
  const auto index = records_of<SpoolIndexRecord>(common_area, SPOOL_INDEX_FILE);
  std::vector<SpooledJob> jobs;
  for (const auto& header : records_of<SpoolHeaderRecord>(common_area, SPOOL_CONTROL_FILE)) {
    // A header with number 0 is not counted as a job.
    if (header.spool_key.spool_number.value() == 0) continue;
    SpooledJob& job = jobs.emplace_back();
    job.header = header;
    job.records = records_at<SpoolLineRecord>(common_area, header.line_file_path);
    for (const SpoolIndexRecord& entry : index) {
      // The whole key must match. Without an index entry the text copy path stays empty.
      if (text_of(entry.index_spool_key) == text_of(header.spool_key)) {
        job.text_copy_path = entry.index_text_copy_path.trimmed();
      }
    }
  }
  return jobs;
}

SpooledJob last_job(CommonArea& common_area) {
  std::vector<SpooledJob> jobs = spooled_jobs(common_area);
  // Jobs come in key order, so once the other environment's are gone the last has the highest
  // number.
  std::erase_if(jobs, [&](const SpooledJob& job) {
    return job.header.spool_key.spool_environment != common_area.environment_code;
  });
  if (jobs.empty()) throw std::runtime_error{"the spool holds no job"};
  return std::move(jobs.back());
}

std::string text_with(std::initializer_list<Cell> cells) {
  std::string text(300, ' ');
  // Columns count from 1: "12.50" at column 32 fills offsets 31 to 35. A later cell overwrites an
  // earlier one where they overlap.
  for (const Cell& cell : cells) text.replace(cell.column - 1, cell.text.size(), cell.text);
  return std::string{without_trailing_blanks(text)};
}

std::string line_with(std::string_view carriage_control, std::initializer_list<Cell> cells) {
  return std::string{carriage_control} + '|' + text_with(cells);
}

}  // namespace treasury::test
