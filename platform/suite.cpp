// The calls of the suite's general programs.
#include "platform/suite.h"

#include "platform/call.h"

namespace treasury {
namespace {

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
  common_area.message_number = message_number;
  message_program(common_area);
}

void show_message_and_cancel(CommonArea& common_area, std::string_view message_number) {
  show_message(common_area, message_number);
  message_program.cancel();
}

void clean_text(CommonArea& common_area, std::span<char> text) {
  static NamedProgram quita{"QUITA"};
  Text<4096> quita_buffer = text_of(text);
  quita(common_area, quita_buffer, Binary32{text.size()});
  quita_buffer.view().copy(text.data(), text.size());
}

bool file_exists(std::span<char> name) {
  return file_presence(name) == FilePresence::PRESENT;
}

FilePresence file_presence(std::span<char> name) {
  static NamedProgram exist{"EXIST"};
  CallResult result;
  exist(name, result);
  if (result == RESULT_SUCCESS) return FilePresence::PRESENT;
  if (result_status(result) == BTR_STATUS_FILE_NOT_FOUND) return FilePresence::ABSENT;
  return FilePresence::UNKNOWN;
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
