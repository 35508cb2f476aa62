// Fills the audit record and writes it through the suite.
#include "COPYS/frame/audit.h"

#include "platform/call.h"
#include "platform/clock.h"

namespace treasury {

// Copies the caller's identity from the common area and stamps the start; the same record must
// later go to write_audit_record, which stamps the end and passes it to two programs in turn.
AuditRecord audit_record_setup(const CommonArea& common_area, std::string_view program_name) {
  static constexpr AuditRecord EMPTY{};
  AuditRecord record = EMPTY;
  record.log_identity = common_area.log_identity;
  record.user_number = common_area.user_number;
  record.start = now();
  record.option_title = common_area.option_title;
  record.company_code = common_area.company_code;
  record.program_name = program_name;
  record.station_number = common_area.station_number;
  record.environment_code = common_area.environment_code;
  return record;
}

void write_audit_record(CommonArea& common_area, AuditRecord& record, const RequestItems& items) {
  static NamedProgram end_of_call_hook{"Gumbr974"};
  static NamedProgram audit_log{"Jupsa04"};

  // Stamped before the hook runs, so the hook receives both times and its own duration stays out
  // of the interval.
  record.end = now();
  end_of_call_hook(common_area, record);

  // The members are references, so despite the const these assignments overwrite the lender's own
  // variables.
  items.operation_code = BTR_INSERT;
  items.key_number = 0;
  items.open_mode = OPEN_MODE_NORMAL;
  auto audit_key_buffer = Text<60>::filled('\0');
  audit_log(common_area, items.operation_code, record, audit_key_buffer, items.status_code,
            items.key_number, items.open_mode);
}

}  // namespace treasury
