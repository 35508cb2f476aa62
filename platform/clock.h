// The run-time's clock.
#pragma once

#include "platform/runtime.h"
#include "records/date.h"

namespace treasury {

inline Timestamp now() {
  Timestamp stamp;
  rt_read_clock(bytes_of(stamp).data());
  return stamp;
}

}  // namespace treasury
