// Sets a temporary installation up and takes it down.
#include "tests/support/installation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "records/catalogue_record.h"
#include "standin/runtime/paths.h"

namespace treasury::test {
namespace {

namespace fs = std::filesystem;

// Set-up, tear-down and each forked station call this, so that no program carries state from one
// test or process into another.
void cancel_all_programs() {
  for (const std::string& name : entry_names()) rt_cancel(name.c_str());
  rt_cancel(CatalogueFile::MODULE);
}

void fill(CommonArea& area) {
  area.company_code = "0001";
  // Both dates lie ten days before the clock's 15 March, so a result shows whether a program took
  // its date from here or from the clock.
  area.process_date = area.period_date = "20240305";
  area.environment_code = "1";
  area.user_number = 42;
  area.station_number = 7;
  area.company_name_lines = {"COOPERATIVA DE AHORRO Y CREDITO", "VALLE VERDE"};
  area.option_title = "PRUEBA";
  area.data_drive = "D";
  area.printer_width = 132;
  area.normal_print_setting = 10;
  area.normal_lines_per_page = 60;
  area.compressed_print_setting = 17;
  area.compressed_lines_per_page = 80;
  area.report_class_code = "12";
  area.office_filter = "0000";
  area.national_currency_code = "S/.";
  area.national_currency_name = "SOLES";
  // Notices stay off until switch_notices_on sets this to "1".
  area.integration_switch = "2";
  area.error_flag = ERROR_FLAG_CLEAR;
  area.text_copy_switch = "N";
  area.btrieve_owner_name = "OWNER";
  area.log_identity = "LOG-IDENTITY";
}

}  // namespace

std::vector<std::string> entry_names() {
  // The list is read on the first call and kept. If reading throws, the next call tries again.
  static const std::vector<std::string> names = [] {
    std::ifstream list{ENTRY_NAMES_FILE};
    if (!list) throw std::runtime_error{"cannot read " ENTRY_NAMES_FILE};
    std::vector<std::string> read;
    for (std::string name; std::getline(list, name);) read.push_back(name);
    return read;
  }();
  return names;
}

Installation::Installation() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards holds
  // the folder's real name.
  std::string name = fs::temp_directory_path() / "treasury-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error{"cannot make " + name};
  folder_ = name;
  for (const char* folder : {"C", "D", "current"}) fs::create_directory(folder_ / folder);
  rt_map_drive('C', (folder_ / "C").c_str());
  rt_map_drive('D', (folder_ / "D").c_str());
  // Names without a drive or folder resolve against this directory. The earlier one was noted by
  // its member initialiser, before this body ran.
  fs::current_path(folder_ / "current");
  rt_set_clock("2024031509073025");
  fill(common_area);

  // The library's first call is what makes its programs callable by name.
  Text<257> any;
  VORPR03(&any, &any, &any);
  cancel_all_programs();
}

Installation::~Installation() {
  // The programs are reset while their folder still exists, and the process leaves the folder
  // before it is removed. The error codes are dropped because an exception leaving a destructor
  // would end the test run.
  cancel_all_programs();
  rt_set_clock(nullptr);
  std::error_code ignored;
  fs::current_path(earlier_directory_, ignored);
  fs::remove_all(folder_, ignored);
}

fs::path Installation::path_of(std::string_view name) {
  // This expects a usable name. A test of an unusable one asks host_path itself.
  return standin::host_path(name).value();
}

void Installation::make_folder(std::string_view name) {
  fs::create_directories(path_of(name));
}

std::string Installation::read_file(std::string_view name) {
  std::ifstream file{path_of(name), std::ios::binary};
  if (!file) throw std::runtime_error{"cannot read " + std::string{name}};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void Installation::write_file(std::string_view name, std::string_view bytes) {
  fs::create_directories(path_of(name).parent_path());
  // The temporary stream closes at the end of the statement, so the bytes can be read back at
  // once. Earlier contents are replaced.
  std::ofstream{path_of(name), std::ios::binary} << bytes;
}

std::vector<std::string> Installation::files_in(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code missing;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception. The name "." bypasses the drive mapping and means the current directory.
  for (const auto& entry : fs::directory_iterator{folder == "." ? "." : path_of(folder), missing}) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Installation::catalogue(std::string_view name, std::string_view path, int record_length) {
  FileModule<CatalogueFile> file{common_area, OPEN_MODE_NORMAL};
  CatalogueRecord entry;
  entry.module_name = name;
  // The lookup decides between update and insert, so cataloguing a name twice leaves one entry
  // with the later path and length.
  const bool known = file.get_equal(entry) == BTR_STATUS_SUCCESS;
  entry.production_path = path;
  entry.record_length = record_length;
  entry.page_size = 1024;
  require_success(known ? file.update(entry) : file.insert(entry));
}

std::vector<AuditRecord> Installation::audit_log() const {
  const std::string name = std::string{common_area.data_drive} + R"(:\KELD\SUITE\JUPSA04.LOG)";
  const std::string bytes = exists(name) ? read_file(name) : "";
  std::vector<AuditRecord> records;
  // Records follow one another without separators, so each starts a whole record length after the
  // last. A log that does not exist gives no records.
  for (std::size_t at = 0; at < bytes.size(); at += sizeof(AuditRecord)) {
    records.push_back(from_text<AuditRecord>(std::string_view{bytes}.substr(at)));
  }
  return records;
}

std::function<int()> Installation::start_other_station(const std::function<int()>& work) {
  // Output still buffered at the fork would exist in both processes and could be written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    cancel_all_programs();
    // _Exit skips destructors, so the child does not remove the folder that its parent is using.
    // An exception from `work` ends the child by abort, which the parent sees as 128 + 6 = 134. An
    // exit code holds eight bits, so `work` should return 0 to 255.
    std::_Exit([&]() noexcept { return work(); }());
  }
  return [child] {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  };
}

void Installation::require_success(Status status) {
  if (status != BTR_STATUS_SUCCESS) throw std::runtime_error{"status " + std::to_string(status)};
}

}  // namespace treasury::test
