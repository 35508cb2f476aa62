// What the steps that print one check share.
#pragma once

#include <string_view>

#include "COPYS/editing/picture.h"
#include "COPYS/frame/processing_program.h"
#include "records/check_data_record.h"
#include "records/print_request.h"

namespace treasury {

inline constexpr std::string_view CHECK_PROGRAM_ID = "VORPT10";
inline constexpr Picture CHECK_AMOUNT{"Z,ZZZ,ZZ9.99"};

/// The values in which the ordinary check and the loan check differ.
struct CheckStyle {
  std::string_view program_name;
  std::string_view source_unit;  ///< What a range error names.

  /// Of a model's records. A printed line has ten columns more.
  std::size_t model_width;

  /// The `line_length` that the requests for a model's lines state.
  std::size_t stated_line_length;

  /// How many columns the scan passes over at the amount in words.
  std::size_t words_advance;

  bool words_name_the_currency;
  std::size_t queue_counter_digits;

  constexpr std::size_t line_width() const { return model_width + 10; }
};

struct CheckRun {
  CommonArea& common_area;
  const CheckStyle& style;
  const CheckDataRecord& check;
  PrintRequest& request;
  RunOutcome outcome{common_area};
};

}  // namespace treasury
