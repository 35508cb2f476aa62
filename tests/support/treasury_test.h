// The fixture of the tests: an empty installation in which no error report goes unnoticed.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/installation.h"
#include "tests/support/interception.h"

namespace treasury {

template <CharacterField Field>
void PrintTo(const Field& field, std::ostream* out) {
  *out << testing::PrintToString(field.view());
}

}  // namespace treasury

namespace treasury::test {

using Strings = std::vector<std::string>;

class TreasuryTest : public testing::Test, public Installation {
 protected:
  /// A test fails when it ends with reports that it has not taken.
  ~TreasuryTest() override { EXPECT_EQ(take_reports(), Strings{}); }

  /// The error reports since they were last taken, as label, operation and status: "VORPA01 5 84".
  Strings take_reports() { return std::exchange(reports_, {}); }

 private:
  Strings reports_;
  Interceptor error_report_{"GUMBR31", [this](Call& call) {
                              reports_.push_back(std::string{call.at<Label>(1).trimmed()} + ' ' +
                                                 std::to_string(call.at<Binary16>(2).value()) +
                                                 ' ' +
                                                 std::to_string(call.at<Binary16>(3).value()));
                            }};
};

}  // namespace treasury::test
