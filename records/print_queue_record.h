// One line of a check that waits in the print-job queue.
#pragma once

#include "records/fields.h"

namespace treasury {

/// The key runs from `queue_user_number` to `queue_sequence`.
struct PrintQueueRecord {
  static constexpr std::size_t KEY_LENGTH = 14;

  Text<8> queue_user_number;
  Text<2> queue_record_type;
  Digits<4> queue_sequence;
  Text<2> carriage_control;
  Text<180> queue_line_text;
  Text<2> print_queue_code;
  Packed<11> print_queue_number;
};
static_assert(sizeof(PrintQueueRecord) == 204);

}  // namespace treasury
