// Chooses the stand-ins' dialect through the environment, which they read at each call.
#include "tests/support/standin_dialect.h"

#include <cstdlib>

namespace treasury::test {
namespace {

constexpr const char* MISSING = "TREASURY_STANDIN_MISSING";
constexpr const char* RENAMING = "TREASURY_STANDIN_RENAME";

// Copies the text, because a later setenv or unsetenv may invalidate the pointer from getenv.
// Unset gives nullopt, distinct from set but empty.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>{value} : std::nullopt;
}

void set_variable(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

// The initialisers save both variables before the body changes them. Nested pins must end in
// reverse order, or an outer value is lost.
PinnedDialect::PinnedDialect(StandinDialect dialect)
    : earlier_missing_(variable(MISSING)), earlier_renaming_(variable(RENAMING)) {
  // NATIVE_DIALECT unsets both variables, even ones inherited from the run; STRICT_DIALECT sets
  // "35" and "replaces".
  set_variable(MISSING, dialect.missing.empty() ? std::nullopt
                                                : std::optional<std::string>{dialect.missing});
  set_variable(RENAMING,
               dialect.renaming_replaces ? std::optional<std::string>{"replaces"} : std::nullopt);
}

PinnedDialect::~PinnedDialect() {
  // A variable that was unset before is removed again, not left empty.
  set_variable(MISSING, earlier_missing_);
  set_variable(RENAMING, earlier_renaming_);
}

}  // namespace treasury::test
