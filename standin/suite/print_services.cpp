// The two print services. Each finished job becomes a text file, 000001.TXT and so on, in
// \KELD\IMPRESOS on the data drive. A job without lines, such as a loan check whose markup file
// the caller holds, leaves none.
#include <cerrno>
#include <cstdio>
#include <string>

#include "records/print_request.h"
#include "standin/runtime/paths.h"
#include "standin/suite/suite_file.h"

namespace treasury::standin {
namespace {

/// Takes the first free number, also against other stations.
std::FILE* create_job_file(const CommonArea& common_area) {
  const auto folder =
      host_path(FilePath::joined({std::string{drive_of(common_area)}, R"(:\KELD\IMPRESOS)"}));
  if (!folder) return nullptr;
  std::error_code shows_when_the_file_is_created;
  std::filesystem::create_directories(*folder, shows_when_the_file_is_created);
  for (Digits<6> number = 1; number.value() != 0; ++number) {
    std::FILE* file = std::fopen((*folder / (std::string{number} + ".TXT")).c_str(), "wbxe");
    if (file != nullptr || errno != EEXIST) return file;
  }
  return nullptr;
}

bool save_job(const CommonArea& common_area, std::string_view job) {
  std::FILE* file = create_job_file(common_area);
  if (file == nullptr) return false;
  const bool written = std::fwrite(job.data(), job.size(), 1, file) == 1;
  return std::fclose(file) == 0 && written;
}

/// Each `SERVICE` gathers a job of its own.
template <int SERVICE>
void serve(CommonArea& common_area, const PrintRequest& request) {
  static auto& job = *new std::string;
  if (request.print_function != PRINT_END_OF_JOB) {
    const std::string_view line = request.line_text;  // which may bring its own line end
    job.append(without_trailing_blanks(line.substr(0, line.rfind("\r\n")))).append("\r\n");
    return;
  }
  if (!job.empty() && !save_job(common_area, job)) {
    call_by_name("GUMBR31", common_area, Label{"IMPRESOS"}, Binary16{BTR_CREATE},
                 Binary16{BTR_STATUS_IO_ERROR});
  }
  job.clear();
}

const NativeProgram<serve<1>> IMPRESORAS{"Impresoras"};
const NativeProgram<serve<2>> IMPRESORAS_NO_API{"Impresoras-No-Api"};

}  // namespace
}  // namespace treasury::standin
