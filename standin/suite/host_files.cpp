// Creates the integration file and the print-job queue for a host.
#include "records/integration_notice_record.h"
#include "records/print_queue_record.h"
#include "standin/runtime/paths.h"
#include "standin/suite/suite.h"
#include "standin/suite/suite_file.h"

namespace treasury::standin {
namespace {

// Makes sure that a file exists, with one unique key at the start of its record. The two C entry
// points choose the record type and the path field of the common area, and the shared template
// does the rest.
template <class Record>
Status create_if_missing(CommonArea& common_area, Buffer path) noexcept {
  try {
    const auto file = host_path(text_of(path));
    // A file already there is left untouched and counts as success.
    if (file && std::filesystem::exists(*file)) return BTR_STATUS_SUCCESS;
    make_folders_of(text_of(path));
    return create_file(common_area, path, {{UNIQUE, {{1, Record::KEY_LENGTH}}}}, sizeof(Record));
  } catch (const std::exception&) {
    // Nothing may be thrown through the C entry points, so a standard exception becomes a status.
    return BTR_STATUS_CREATE_FAILED;
  }
}

}  // namespace

extern "C" int32_t suite_create_integration_file(void* common_area) {
  auto& area = *static_cast<CommonArea*>(common_area);
  return create_if_missing<IntegrationNoticeRecord>(area, bytes_of(area.integration_file_path));
}

extern "C" int32_t suite_create_print_queue(void* common_area) {
  auto& area = *static_cast<CommonArea*>(common_area);
  return create_if_missing<PrintQueueRecord>(area, bytes_of(area.print_queue_path));
}

}  // namespace treasury::standin
