// The status item that a processing program's calls share.
#pragma once

#include <utility>

#include "records/file_access_call.h"

namespace treasury {

/// The status item of the running processing program. Its calls of file-access modules, the
/// catalogue's included, and of TRANSAC all write this one item, and the program hands it to the
/// audit log at the end of its run. Null while no such program runs: each call then has an item of
/// its own.
inline StatusCode* program_status_item = nullptr;

/// Makes `status` the running program's item while it lives, and then the outer program's again.
class ProgramStatusScope {
 public:
  explicit ProgramStatusScope(StatusCode& status)
      : outer_(std::exchange(program_status_item, &status)) {}
  ~ProgramStatusScope() { program_status_item = outer_; }
  ProgramStatusScope(const ProgramStatusScope&) = delete;
  ProgramStatusScope& operator=(const ProgramStatusScope&) = delete;

 private:
  StatusCode* outer_;
};

/// The running program's status item, or `own` where none runs.
inline StatusCode& status_item_or(StatusCode& own) {
  return program_status_item != nullptr ? *program_status_item : own;
}

}  // namespace treasury
