// What the frame of a processing program adds to that of every program.
#pragma once

#include <string_view>

#include "COPYS/frame/audit.h"
#include "COPYS/frame/run_outcome.h"
#include "platform/program_status.h"
#include "platform/runtime.h"
#include "platform/suite.h"

namespace treasury {

/// As a member of a program, loads the database library once for each activation.
struct OdbcLibraryPreload {
  OdbcLibraryPreload() { rt_load_library("odbcrw32"); }
};

/// The names under which a program's runs are known, each in the program's own spelling.
struct RunNames {
  std::string_view audit_name;
  std::string_view program_id = {};  ///< For `current_program_id`; empty leaves that alone.
};

/// A processing program's own request items, which outlive its runs: blank until a call of one of
/// them writes them.
inline OwnRequestItems blank_request_items() {
  return {blank<OperationCode>(), blank<StatusCode>(), blank<KeyNumber>(), blank<OpenModeCode>()};
}

/// Does one run's work between the start and the writing of its audit record. The program's module
/// calls meanwhile share the status of `items`, which the audit log then receives as they left it.
template <class Work>
void audited_run(CommonArea& common_area, const RunNames& names, const RequestItems& items,
                 Work&& work) {
  AuditRecord audit_record = audit_record_setup(common_area, names.audit_name);
  if (!names.program_id.empty()) common_area.current_program_id = names.program_id;
  {
    const ProgramStatusScope status_scope{items.status_code};
    work();
  }
  write_audit_record(common_area, audit_record, items);
}

}  // namespace treasury
