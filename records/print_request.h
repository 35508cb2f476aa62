// What the print service is handed for every line, and once more to end the job.
#pragma once

#include "records/fields.h"

namespace treasury {

inline constexpr std::string_view PRINT_FIXED_LINE = "00";
inline constexpr std::string_view PRINT_MODEL_LINE = "01";
inline constexpr std::string_view PRINT_END_OF_JOB = "98";

/// The caller brings it filled with its printer's settings. Only the print service knows what the
/// numbered fields mean.
struct PrintRequest {
  Text<200> document_title;
  Text<300> line_text;
  Text<2> print_function;
  Digits<4> line_length;
  Digits<4> print_parameter;
  Text<2> font_code;
  Text<150> printer_options;  ///< Begins with the font name of a loan check.
  Text<2> option_code;
  Text<1> request_flag_1;
  Text<1> request_flag_2;
  Text<2> alternate_font_code;  ///< The font size of a loan check.
  Text<80> request_text_2;
  Text<2> request_code_2;
  Text<1> request_flag_3;
};
static_assert(sizeof(PrintRequest) == 751);

}  // namespace treasury
