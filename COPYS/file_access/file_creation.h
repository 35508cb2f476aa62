// Has a missing data file created.
#pragma once

#include "COPYS/file_access/catalogue.h"
#include "platform/call.h"

namespace treasury {

/// A program that creates files, and whether its caller cancels it after a creation.
struct Creator {
  const char* name = "VORPR01";
  bool cancel_after_creation = false;
};

constexpr Creator cancelled(const char* name) {
  return {name, true};
}

constexpr Creator left_loaded(const char* name) {
  return {name, false};
}

/// Creates the file of `module_name`, in the place of any file at that path, through the calling
/// program's own resolution of `creator`'s name. The creator reports its own failure.
bool data_file_creation(CommonArea& common_area, const Creator& creator, NamedProgram& program,
                        Label caller_name, Label module_name, FileLocation location);

/// Loads the module libraries that the installation lists.
void suite_library_preload(const CommonArea& common_area);

}  // namespace treasury
