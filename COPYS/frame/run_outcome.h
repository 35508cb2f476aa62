// How one run tells its caller that it failed, and names what it leaves for somebody to see to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/common_area.h"

namespace treasury {

/// How one run tells its caller that it failed. The first failure is the one that the caller sees.
class RunOutcome {
 public:
  explicit RunOutcome(CommonArea& common_area) : common_area_(common_area) {}

  void fail(std::string_view message) {
    if (!failed_) common_area_.message_text = message;
    common_area_.error_flag = ERROR_FLAG_SET;
    failed_ = true;
  }

  bool failed() const { return failed_; }

  /// After the reason for the failure, names a file, or a card, that somebody must see to. A name
  /// that the message has no room for is left out whole, with its text and every name after it,
  /// and the message ends by counting them: " y 3 más".
  void name_file(std::string_view text, std::string_view file_name) {
    Text<200>& message = common_area_.message_text;
    const std::string_view before = message.trimmed();
    if (name_ends_.empty()) name_ends_.push_back(before.size());
    if (left_out_ == 0 && before.size() + text.size() + file_name.size() <= message.WIDTH) {
      message = Text<200>::joined({before, text, file_name});
      name_ends_.push_back(before.size() + text.size() + file_name.size());
      return;
    }
    ++left_out_;
    const auto more = [this] { return " y " + std::to_string(left_out_) + " m\xE1s"; };
    while (name_ends_.size() > 1 && name_ends_.back() + more().size() > message.WIDTH) {
      name_ends_.pop_back();
      ++left_out_;
    }
    message = Text<200>::joined({message.part(1, name_ends_.back()), more()});
  }

 private:
  CommonArea& common_area_;
  bool failed_ = false;
  /// The message's length before its first name, and after each name that it holds.
  std::vector<std::size_t> name_ends_;
  /// The names that it counts in place of naming them.
  int left_out_ = 0;
};

}  // namespace treasury
