// VORPA11: the file-access module of the journal work file, which holds the day's accounting
// entries until they are posted.
#include "COPYS/file_access/file_access_template.h"
#include "records/journal_record.h"

namespace treasury {
namespace {

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "vorpa11",
    .key_0 = key_with_duplicates(69),
    .creator = left_loaded("DRALR05"),
    .cleaned_fields = {field<&JournalRecord::entry_text>},
    .lock_retry = LockRetry::LIMITED,
    .on_close = OnClose::DELETE_ON_REQUEST_OR_COMPLAIN,
};

class Module final : public FileAccessModule<JournalWorkFile, DECLARATION> {
  /// Another company's entry is passed over, and the status stays as the caller left it.
  static bool insert_guard(const FileRequest& request, const JournalRecord& entry) {
    return request.operation() == BTR_INSERT &&
           entry.company_code != request.common_area.company_code;
  }

  void serve(const FileRequest& request, JournalRecord& entry) override {
    file().audited(request, [&] {
      if (!insert_guard(request, entry)) file().serve(request);
    });
  }
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA11, treasury::Module, 13)
