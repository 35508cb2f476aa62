// The two ways in which the stand-ins' EXIST, REMOVE and RENAME may answer, and a test's way to
// pin one. scripts/test runs every test under each; a test that needs one says which and why.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace treasury::test {

struct StandinDialect {
  /// What EXIST, REMOVE and RENAME answer for a file that is not there; empty for the record
  /// manager's 12.
  std::string_view missing;
  /// Whether RENAME replaces a file that holds the new name, or refuses.
  bool renaming_replaces;
};

/// The record manager's own answers: 12 for a missing file, and a renaming that refuses.
inline constexpr StandinDialect NATIVE_DIALECT{"", false};

/// Another code for a missing file, and a renaming that replaces.
inline constexpr StandinDialect STRICT_DIALECT{"35", true};

/// Chooses the dialect while it lives, in this process and in the stations that it starts, and
/// then gives back the one that was chosen before.
class PinnedDialect {
 public:
  explicit PinnedDialect(StandinDialect dialect);
  PinnedDialect(const PinnedDialect&) = delete;
  PinnedDialect& operator=(const PinnedDialect&) = delete;
  ~PinnedDialect();

 private:
  std::optional<std::string> earlier_missing_;
  std::optional<std::string> earlier_renaming_;
};

}  // namespace treasury::test
