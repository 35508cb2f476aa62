// The call of a file creator, and the libraries that some modules load before it.
#include "COPYS/file_access/file_creation.h"

#include <utility>

#include "platform/settings.h"
#include "platform/suite.h"

namespace treasury {
namespace {

/// Programs run on their caller's thread, and a creation's mode lasts for the one call.
thread_local CreateMode current_creation_mode = CREATE_REPLACING;

class CreationModeScope {
 public:
  explicit CreationModeScope(CreateMode mode)
      : outer_(std::exchange(current_creation_mode, mode)) {}
  CreationModeScope(const CreationModeScope&) = delete;
  CreationModeScope& operator=(const CreationModeScope&) = delete;
  ~CreationModeScope() { current_creation_mode = outer_; }

 private:
  CreateMode outer_;
};

}  // namespace

bool data_file_creation(CommonArea& common_area, const Creator& creator, NamedProgram& program,
                        Label caller_name, Label module_name, FileLocation location,
                        CreateMode mode) {
  CallResult result;
  {
    const CreationModeScope scope{mode};
    program(common_area, caller_name, module_name, location.path, location.record_length,
            location.page_size, result);
  }
  if (result != RESULT_SUCCESS) return false;
  if (creator.cancel_after_creation) program.cancel();
  return true;
}

CreateMode creation_mode() {
  return current_creation_mode;
}

void suite_library_preload(const CommonArea& common_area) {
  const auto libraries = read_setting(common_area, "suite_libraries");
  if (!libraries || libraries->empty()) {
    rt_load_library(SYSTEM_LIBRARY);
    return;
  }
  for (const std::string& library : *libraries) rt_load_library(library.c_str());
}

}  // namespace treasury
