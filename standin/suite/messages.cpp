// The error report and the message program, one line each on standard error, and text cleaning.
#include <algorithm>
#include <cstdio>
#include <string>

#include "records/common_area.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {
namespace {

// Turns program reports into single lines on standard error and blanks control characters in text.
// The two reports print a cleaned copy of each field, while the cleaning program changes the
// caller's buffer in place.
bool is_control(char c) {
  // Where char is signed, a byte such as 0xF1 would be negative and pass for a control character.
  // The cast makes it 241, so accented letters survive.
  return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

std::string readable(std::string_view field) {
  std::string text{field};
  std::ranges::replace_if(text, is_control, ' ');
  return std::string{without_trailing_blanks(text)};
}

void report_error(const CommonArea& /*common_area*/, const Label& label, const Binary16& operation,
                  const Binary16& status) {
  std::fprintf(stderr, "error in %s: operation %u answered status %u\n", readable(label).c_str(),
               unsigned{operation.value()}, unsigned{status.value()});
}

void show_message(const CommonArea& common_area) {
  std::fprintf(stderr, "message %s of kind %s\n",
               readable(common_area.message_number.part(1, 8)).c_str(),
               readable(common_area.message_number.part(9)).c_str());
}

void clean_text(const CommonArea& /*common_area*/, Text<4096>& buffer, const Binary32& length) {
  // A length of -5 cleans nothing, and 5000 cleans just the buffer's 4096 bytes.
  const Buffer text =
      bytes_of(buffer).first(std::clamp<std::int32_t>(length.value(), 0, sizeof buffer));
  std::ranges::replace_if(text, is_control, ' ');
}

const NativeProgram<report_error> GUMBR31{"GUMBR31"};
const NativeProgram<show_message> GUMBR53{"GUMBR53"};
const NativeProgram<clean_text> QUITA{"QUITA"};

}  // namespace
}  // namespace treasury::standin
