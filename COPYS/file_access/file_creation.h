// Has a missing data file created.
#pragma once

#include "COPYS/file_access/catalogue.h"
#include "platform/call.h"
#include "records/record_manager_codes.h"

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

/// Creates the file of `module_name` through the calling program's own resolution of `creator`'s
/// name. The creator reports its own failure.
///
/// `mode` says what becomes of a file that is at the path by the time the creator makes its own:
/// replaced, or kept and counted as created (a station that found the file missing a moment ago
/// must not replace the one that another station has made since). A creator's arguments have no
/// place for it: the library's own creator asks `creation_mode`, and any other must keep the file
/// where the library needs that.
bool data_file_creation(CommonArea& common_area, const Creator& creator, NamedProgram& program,
                        Label caller_name, Label module_name, FileLocation location,
                        CreateMode mode = CREATE_REPLACING);

/// The mode in which the library's own creator makes the file at `path`, the very argument of its
/// call: `CREATE_UNLESS_PRESENT` where a `data_file_creation` of this thread is passing it that
/// argument so, `CREATE_REPLACING` for any other call.
CreateMode creation_mode(const FilePath& path);

/// Loads the module libraries that the installation lists.
void suite_library_preload(const CommonArea& common_area);

}  // namespace treasury
