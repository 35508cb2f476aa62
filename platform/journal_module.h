// The treasury's journal, behind whichever module the system module names for it.
#pragma once

#include "platform/file_module.h"
#include "records/journal_record.h"

namespace treasury {

/// The name of the journal's module, as GUMBR999 gives it.
inline Label journal_module_name() {
  static NamedProgram name_journal_module{"GUMBR999"};
  Label name;
  name_journal_module(Text<1>{"B"}, name);
  return name;
}

/// Asks GUMBR999 for the module's name before every call.
struct ByJournalName {
  template <class... Fields>
  static void call(Fields&... fields) {
    call_program_named(journal_module_name(), fields...);
  }
};

using JournalModule = FileModule<JournalFileCall, ByJournalName>;

}  // namespace treasury
