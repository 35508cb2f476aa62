// A request's road through a module: its audit record, the cleaning and the status rules.
#include "COPYS/file_access/module_file.h"

#include <algorithm>

#include "platform/suite.h"

namespace treasury {
namespace {

/// A record that is changed again after each of so many re-reads is given up.
constexpr int MOST_CONFLICTS = 1000;

/// The requests that a lock-retry module sends again. Those that go on from the position are sent
/// on it as it stands, since the record manager keeps it through a lock; the others close and
/// reopen the file first.
constexpr std::array RETRIED_IN_PLACE{BTR_GET_NEXT, BTR_UPDATE, BTR_DELETE};
constexpr std::array RETRIED_AFTER_REOPEN{BTR_GET_EQUAL, BTR_GET_GREATER_OR_EQUAL, BTR_INSERT};

/// What a caller may ask of a module's file, besides closing it: to read, step through and change
/// its records, to learn their positions and the file's figures, and to release its locks. A
/// module opens and creates its file itself, and transactions are TRANSAC's alone: an Open or a
/// Create sent on would put another file under the module's position, and an Extend, the
/// directories, a transaction or a Reset reach beyond the module's file.
constexpr bool is_record_request(Operation operation) {
  switch (operation) {
    case BTR_INSERT:
    case BTR_UPDATE:
    case BTR_DELETE:
    case BTR_GET_EQUAL:
    case BTR_GET_NEXT:
    case BTR_GET_PREVIOUS:
    case BTR_GET_GREATER:
    case BTR_GET_GREATER_OR_EQUAL:
    case BTR_GET_LESS:
    case BTR_GET_LESS_OR_EQUAL:
    case BTR_GET_FIRST:
    case BTR_GET_LAST:
    case BTR_STAT:
    case BTR_GET_POSITION:
    case BTR_GET_DIRECT:
    case BTR_STEP_NEXT:
    case BTR_UNLOCK:
      return true;
    default:
      return false;
  }
}

bool covers(KeyBlocks blocks, const FileRequest& request) {
  return blocks == KeyBlocks::ALL || !request.has_own_key_buffer;
}

}  // namespace

ModuleFile::ModuleFile(std::string_view module_name, const ModuleDeclaration& declaration)
    : declaration_(declaration),
      module_name_(module_name),
      label_(declaration.label.empty() ? module_name : declaration.label),
      creator_(declaration.creator.name),
      current_record_(declaration.key_0) {}

/// A request may carry a lock bias. The close request is "00001" alone: a Close in another form
/// would leave the module taking its file for open.
bool ModuleFile::is_served(const FileRequest& request) {
  return request.is_close() || is_record_request(unbiased(request.operation()));
}

/// Answered as the record manager answers an operation that it does not serve.
void ModuleFile::refuse(const FileRequest& request) const {
  request.items.status_code = BTR_STATUS_UNKNOWN_OPERATION;
  report(request.common_area, request.operation(), BTR_STATUS_UNKNOWN_OPERATION);
}

AuditRecord ModuleFile::start_audit_record(const FileRequest& request) const {
  AuditRecord record = audit_record_setup(
      request.common_area, request.asks_for(BTR_GET_NEXT) ? "" : declaration_.audit_name);
  if (request.asks_for(BTR_INSERT)) record.insert_count = 1;
  if (request.asks_for(BTR_UPDATE)) record.update_count = 1;
  if (request.asks_for(BTR_DELETE)) record.delete_count = 1;
  return record;
}

void ModuleFile::access_module_exit(const FileRequest& request, AuditRecord& audit_record) {
  if (request.has_mode(OPEN_MODE_READ_ONLY)) file_.unlock(request.common_area, request.record_area);
  write_audit_record(request.common_area, audit_record, request.items);
}

void ModuleFile::serve(const FileRequest& request) {
  if (request.is_close()) {
    close_request(request);
  } else {
    key_access_block(request);
  }
}

Status ModuleFile::key_access_block(const FileRequest& request) {
  const Status status = send_until_settled(request);
  request.items.status_code = status;
  if (status == BTR_STATUS_SUCCESS) current_record_.follow(request);
  return status;
}

Status ModuleFile::send_until_settled(const FileRequest& request) {
  Digits<4> lock_retry_count;
  int conflicts = 0;
  while (true) {
    const Status open = open_unless_missing(request, declaration_.creation);
    if (open != BTR_STATUS_SUCCESS) return open;

    const Status status = send(request);
    if (status == BTR_STATUS_REOPEN_RETRY) {
      file_.mark_closed();
      continue;
    }
    if (status == BTR_STATUS_RECORD_LOCKED && retries_lock(request, lock_retry_count)) continue;
    if (status == BTR_STATUS_CONFLICT && ++conflicts <= MOST_CONFLICTS &&
        overrides_conflict(request)) {
      continue;
    }
    if (!is_expected(status)) report(request.common_area, request.operation(), status);
    return status;
  }
}

Status ModuleFile::send(const FileRequest& request) {
  const Operation operation = request.operation();
  if (current_record_.is_lost_for(operation)) return BTR_STATUS_CONFLICT;

  if (operation == BTR_INSERT || operation == BTR_UPDATE) text_field_cleaning(request);
  return file_.request(request.common_area, operation, request.record_area, request.key_buffer,
                       request.key_number());
}

bool ModuleFile::retries_lock(const FileRequest& request, Digits<4>& lock_retry_count) {
  if (declaration_.lock_retry == LockRetry::UNTIL_RELEASED) return true;
  const auto asked = [&](Operation operation) { return request.asks_for(operation); };
  const bool in_place = std::ranges::any_of(RETRIED_IN_PLACE, asked);
  if (!in_place && std::ranges::none_of(RETRIED_AFTER_REOPEN, asked)) return false;
  if (request.common_area.lock_retry_limit <= lock_retry_count) return false;
  if (!in_place) data_file_close(request.common_area);
  ++lock_retry_count;
  return true;
}

bool ModuleFile::overrides_conflict(const FileRequest& request) {
  return request.operation() == BTR_UPDATE &&
         covers(declaration_.overrides_conflicts_in, request) &&
         !current_record_.is_lost_for(BTR_UPDATE) &&
         current_record_.conflict_reread(file_, request);
}

void ModuleFile::text_field_cleaning(const FileRequest& request) const {
  if (!covers(declaration_.cleans_in, request)) return;
  for (const FieldInRecord field_in : declaration_.cleaned_fields) {
    if (field_in != nullptr) clean_text(request.common_area, field_in(request.record_area.data()));
  }
}

void ModuleFile::report(CommonArea& common_area, Operation operation, Status status) const {
  report_error_and_cancel(common_area, label_, operation, status);
}

}  // namespace treasury
