// The count by which a report decides where its pages end.
#pragma once

#include "records/common_area.h"

namespace treasury {

/// The lines used on the current page. It goes from 99 back to 0, so a page of 99 lines or more
/// is never full.
class LineCount : public Digits<2> {
 public:
  using Digits::Digits;

  /// Whether the count has passed `lines_per_page`. The two are compared as text.
  bool overflows_page(const CommonArea& common_area) const {
    return Digits<4>{value()} > common_area.lines_per_page;
  }
};

}  // namespace treasury
