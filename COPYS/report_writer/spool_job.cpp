// Opens, fills and closes a spool job.
#include "COPYS/report_writer/spool_job.h"

#include "COPYS/report_writer/spool_numbering.h"
#include "platform/clock.h"

namespace treasury {
namespace {

// Takes a print job from a drawn number to its stored totals. The opening inserts a header under a
// free number, notes the text copy in the index and creates a line file named after that number.
// Lines are then numbered by page and inserted one by one, while the job's counts grow in memory
// and reach the header only through write_totals, which must therefore run before close_files.
constexpr std::string_view CONTROL_FILE_NAME = "HIRKA01.DAT";
constexpr std::size_t LONGEST_SPOOL_FOLDER = 29;

}  // namespace

bool SpoolJob::open(const SpoolAttributes& attributes, std::string_view text_copy_path) {
  // The order matters: insert_header leaves the job's key in the header, the index entry copies
  // that key, and the last read uses it to make the header the current record for the later
  // update.
  header_is_current_ = locate_files() && control_file_.open(OPEN_MODE_NORMAL) &&
                       insert_header(attributes) && insert_index_entry(text_copy_path) &&
                       control_file_.perform(BTR_GET_EQUAL, bytes_of(header_));
  // The flag is set before the line file is opened, so a failure there still lets the totals reach
  // the header.
  return header_is_current_ && open_line_file();
}

/// A creation that fails does not end the opening: another station may have made the file.
bool SpoolJob::locate_files() {
  // The line file needs no path from the catalogue, since name_line_file sets one once the number
  // is known.
  if (!line_file_.locate() || !control_file_.locate_requiring_path()) return false;
  if (!control_file_.exists()) create_spool_control_file(control_file_);
  if (!index_file_.locate_requiring_path()) return false;
  if (!index_file_.exists()) index_file_.create_unless_present({{DUPLICATES, {{1, 11}}}});
  return true;
}

/// Draws numbers until one is free.
bool SpoolJob::insert_header(const SpoolAttributes& attributes) {
  // Only the first draw may restart the counter. If 1 is taken, the next draw counts on from the
  // stored 1 to 2; restarting again would give 1 each time and the loop would not end.
  for (Draw draw = Draw::FIRST;; draw = Draw::AFTER_DUPLICATE) {
    const auto key = draw_spool_key(control_file_, common_area_.environment_code, draw);
    if (!key || !name_line_file(*key)) return false;
    fill_header(*key, attributes);
    const Status status = control_file_.send_until_unlocked(BTR_INSERT, bytes_of(header_));
    if (status != BTR_STATUS_DUPLICATE_KEY) return control_file_.check(BTR_INSERT, status);
  }
}

/// The line file lies beside the control file: 00000042.1 for job 42 in production.
bool SpoolJob::name_line_file(const SpoolKey& key) {
  const std::string_view control_path = control_file_.path();
  const std::string_view folder = control_path.substr(0, control_path.find(CONTROL_FILE_NAME));
  // A name such as 00000042.1 adds ten characters to the folder, so a full path has at most 39.
  if (folder.size() > LONGEST_SPOOL_FOLDER) {
    return line_file_.check(BTR_CREATE, BTR_STATUS_UNUSABLE_NAME);
  }
  line_file_.set_path(SpoolPath::joined({folder, key.spool_number, ".", key.spool_environment}));
  return true;
}

void SpoolJob::fill_header(const SpoolKey& key, const SpoolAttributes& attributes) {
  const auto [date, time] = now();
  header_.spool_key = key;
  header_.spool_title = common_area_.option_title;
  header_.run_date = date.value();
  // Hours and minutes form one number: 14:05 is stored as 1405.
  header_.run_time = time.hours().value() * 100 + time.minutes().value();
  header_.spool_station_number = common_area_.station_number.value();
  header_.spool_user_number = common_area_.user_number.value();
  header_.header_code = common_area_.spool_header_code;
  header_.line_file_path = line_file_.path();
  header_.job_pitch = attributes.spool_pitch;
  header_.job_line_width = attributes.spool_line_width;
  header_.job_program_id = attributes.spool_program_id;
}

bool SpoolJob::insert_index_entry(std::string_view text_copy_path) {
  if (!index_file_.open(OPEN_MODE_NORMAL)) return false;
  index_entry_ = {header_.spool_key, text_copy_path};
  return index_file_.perform(BTR_INSERT, bytes_of(index_entry_));
}

bool SpoolJob::open_line_file() {
  // The number has just become this job's own, so whatever file still lies under that name is
  // replaced.
  line_file_.create({{DUPLICATES, {{1, 12}}}});
  return line_file_.open(OPEN_MODE_ACCELERATED);
}

void SpoolJob::write(const PrintLine& line) {
  if (line.carriage_control == NEW_PAGE) {
    line_record_.page_line_number = 1;
    ++line_record_.page_number;
    ++job_page_count_;
  } else if (line.carriage_control != SAME_LINE) {
    ++line_record_.page_line_number;
  }
  // Returns before the count, so job_line_count_ leaves out what came ahead of the first page.
  if (line_record_.page_number.value() == 0) return;

  ++job_line_count_;
  line_record_.line = line;
  line_file_.check(BTR_INSERT, line_file_.send(BTR_INSERT, bytes_of(line_record_)));
}

void SpoolJob::write_totals() {
  if (!header_is_current_) return;
  header_.total_pages = job_page_count_.value();
  header_.total_lines = job_line_count_.value();
  control_file_.perform(BTR_UPDATE, bytes_of(header_));
}

void SpoolJob::close_files() {
  control_file_.close();
  line_file_.close();
  index_file_.close();
}

}  // namespace treasury
