// The audit record that every request to a module and every run of a program leaves.
#pragma once

#include <string_view>

#include "records/audit_record.h"
#include "records/common_area.h"

namespace treasury {

/// The items of a file-access request other than its record and keys. A module lends its caller's
/// own to the catalogue and to the audit log.
struct RequestItems {
  OperationCode& operation_code;
  StatusCode& status_code;
  KeyNumber& key_number;
  OpenModeCode& open_mode;
};

/// The same items for a program that has no caller's to lend.
struct OwnRequestItems {
  OperationCode operation_code = filled_with<OperationCode>('\0');
  StatusCode status_code = filled_with<StatusCode>('\0');
  KeyNumber key_number = filled_with<KeyNumber>('\0');
  OpenModeCode open_mode = filled_with<OpenModeCode>('\0');

  operator RequestItems() & { return {operation_code, status_code, key_number, open_mode}; }
};

/// The record of a call that starts now, with its three counters at zero.
AuditRecord audit_record_setup(const CommonArea& common_area, std::string_view program_name);

/// Ends the record now and hands it to the suite's log. The items come back set for an Insert by
/// key 0 in normal mode; the status stays.
void write_audit_record(CommonArea& common_area, AuditRecord& record, const RequestItems& items);

}  // namespace treasury
