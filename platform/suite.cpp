// The calls of the suite's general programs.
#include "platform/suite.h"

#include "platform/call.h"
#include "platform/file_handler.h"
#include "platform/record_manager.h"

namespace treasury {
namespace {

// Wraps programs called by name in typed functions for error reports, messages, text cleaning and
// file housekeeping. A file that EXIST finds counts as present at once; when it does not, an
// attempt to open the file decides between absent and unknown. The removals build on that check to
// tell whether the file is gone even though REMOVE reported a failure.
constinit NamedProgram error_report{"GUMBR31"};
constinit NamedProgram message_program{"GUMBR53"};

}  // namespace

void report_error(CommonArea& common_area, Label label, Operation operation, Status status) {
  error_report(common_area, label, Binary16{operation}, Binary16{status});
}

void report_error_and_cancel(CommonArea& common_area, Label label, Operation operation,
                             Status status) {
  report_error(common_area, label, operation, status);
  error_report.cancel();
}

void show_message(CommonArea& common_area, std::string_view message_number) {
  // The number reaches the program through the common area, not as an argument, so it has to be
  // set before the call.
  common_area.message_number = message_number;
  message_program(common_area);
}

void show_message_and_cancel(CommonArea& common_area, std::string_view message_number) {
  show_message(common_area, message_number);
  message_program.cancel();
}

void clean_text(CommonArea& common_area, std::span<char> text) {
  static NamedProgram quita{"QUITA"};
  // QUITA works on a copy in a fixed buffer and is told the length of the real text. For a field
  // of 40 characters, 40 are copied back and the rest of the buffer is dropped.
  Text<4096> quita_buffer = text_of(text);
  quita(common_area, quita_buffer, Binary32{text.size()});
  quita_buffer.view().copy(text.data(), text.size());
}

namespace {

CallResult existence_test(std::span<char> name) {
  static NamedProgram exist{"EXIST"};
  CallResult result;
  exist(name, result);
  return result;
}

}  // namespace

bool file_exists(std::span<char> name) {
  return existence_test(name) == RESULT_SUCCESS;
}

FilePresence text_file_presence(std::span<char> name) {
  if (file_exists(name)) return FilePresence::PRESENT;
  LineSequentialFile file;
  const FileStatus opening = file.open_input(without_trailing_blanks({name.data(), name.size()}));
  if (opening.file_is_missing()) return FilePresence::ABSENT;
  // A status other than "00" or "35" proves neither presence nor absence.
  return opening.ok() ? FilePresence::PRESENT : FilePresence::UNKNOWN;
}

FilePresence keyed_file_presence(CommonArea& common_area, std::span<char> name) {
  if (file_exists(name)) return FilePresence::PRESENT;
  KeyedFile file;
  OwnerName owner = common_area.btrieve_owner_name;  // as the modules open their files
  const Status opening = file.open(common_area, name, OPEN_MODE_READ_ONLY, bytes_of(owner), 0);
  if (opening == BTR_STATUS_FILE_NOT_FOUND) return FilePresence::ABSENT;
  if (opening != BTR_STATUS_SUCCESS) return FilePresence::UNKNOWN;
  // A KeyedFile does not close itself when it goes, so the probe has to do it here.
  file.close(common_area, name, bytes_of(owner));
  return FilePresence::PRESENT;
}

Removal remove_text_file(std::span<char> name) {
  const CallResult result = remove_file(name);
  // Presence is tested only after a failed REMOVE. A file that was never there thus counts as
  // gone, while an UNKNOWN answer does not.
  return {result, result == RESULT_SUCCESS || text_file_presence(name) == FilePresence::ABSENT};
}

Removal remove_keyed_file(CommonArea& common_area, std::span<char> name) {
  const CallResult result = remove_file(name);
  return {result, result == RESULT_SUCCESS ||
                      keyed_file_presence(common_area, name) == FilePresence::ABSENT};
}

CallResult remove_file(std::span<char> name) {
  static NamedProgram remove{"REMOVE"};
  CallResult result;
  remove(name, result);
  return result;
}

CallResult rename_file(std::span<char> name, std::span<char> new_name) {
  static NamedProgram rename{"RENAME"};
  CallResult result;
  rename(name, new_name, result);
  return result;
}

}  // namespace treasury
