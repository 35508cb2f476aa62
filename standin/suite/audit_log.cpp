// The audit log: the 325-byte records, one after the other, in \KELD\SUITE\JUPSA04.LOG.
#include <fcntl.h>
#include <unistd.h>

#include "records/audit_record.h"
#include "standin/runtime/paths.h"
#include "standin/suite/suite_file.h"

namespace treasury::standin {
namespace {

class AuditLog {
 public:
  static AuditLog& instance() {
    static auto* const log = new AuditLog;
    return *log;
  }

  /// One write to the end of the file, so that the records of several stations never mix. Callers
  /// are never told of a failure.
  void append(const CommonArea& common_area, const AuditRecord& record) {
    const std::filesystem::path& folder = drive_folder(drive_of(common_area));
    if (descriptor_ < 0 || folder.native() != drive_folder_.native()) {
      close();
      drive_folder_ = folder;
      if (const auto path = host_path(prepare_path(common_area, R"(\KELD\SUITE\JUPSA04.LOG)"))) {
        descriptor_ = open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
      }
    }
    if (write(descriptor_, &record, sizeof record) != sizeof record) close();
  }

  void close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  }

 private:
  int descriptor_ = -1;
  std::filesystem::path drive_folder_;
};

/// The status is the caller's own, and stays as it is.
void insert_audit_record(const CommonArea& common_area, const OperationCode& operation,
                         const AuditRecord& record, const Text<60>& /*key_buffer*/,
                         const StatusCode& /*status*/, const KeyNumber& /*key_number*/,
                         const OpenModeCode& /*open_mode*/) {
  if (operation_of(operation) == BTR_INSERT) AuditLog::instance().append(common_area, record);
}

std::int32_t close_log(void* /*context*/) {
  AuditLog::instance().close();
  return 0;
}

void end_of_call(const CommonArea& /*common_area*/, const AuditRecord& /*record*/) {}

const NativeProgram<insert_audit_record> JUPSA04{"Jupsa04", close_log};
const NativeProgram<end_of_call> GUMBR974{"Gumbr974"};

}  // namespace
}  // namespace treasury::standin
