// The call of a file creator, and the libraries that some modules load before it.
#include "COPYS/file_access/file_creation.h"

#include <utility>

#include "platform/settings.h"
#include "platform/suite.h"

namespace treasury {
namespace {

/// The path argument of the creation that a module of this thread is having made so as to keep a
/// file that is there by then; null while there is none. Programs run on their caller's thread,
/// and every argument travels by its address, so the creator knows the module's call by it: any
/// other call, such as one that a creator of the host's makes while it runs, replaces as ever.
thread_local const FilePath* path_kept_if_present = nullptr;

class KeptPathScope {
 public:
  explicit KeptPathScope(const FilePath* path)
      : outer_(std::exchange(path_kept_if_present, path)) {}
  KeptPathScope(const KeptPathScope&) = delete;
  KeptPathScope& operator=(const KeptPathScope&) = delete;
  ~KeptPathScope() { path_kept_if_present = outer_; }

 private:
  const FilePath* outer_;
};

}  // namespace

bool data_file_creation(CommonArea& common_area, const Creator& creator, NamedProgram& program,
                        Label caller_name, Label module_name, FileLocation location,
                        CreateMode mode) {
  CallResult result;
  {
    const KeptPathScope scope{mode == CREATE_UNLESS_PRESENT ? &location.path : nullptr};
    program(common_area, caller_name, module_name, location.path, location.record_length,
            location.page_size, result);
  }
  if (result != RESULT_SUCCESS) return false;
  if (creator.cancel_after_creation) program.cancel();
  return true;
}

CreateMode creation_mode(const FilePath& path) {
  return &path == path_kept_if_present ? CREATE_UNLESS_PRESENT : CREATE_REPLACING;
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
