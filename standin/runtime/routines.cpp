// The run-time's small services: the clock, library loading, upper-casing and folder creation.
#include <dlfcn.h>

#include <cstring>
#include <ctime>
#include <optional>
#include <set>
#include <string>

#include "platform/runtime.h"
#include "records/date.h"
#include "standin/runtime/letter_case.h"
#include "standin/runtime/paths.h"

namespace treasury::standin {
namespace {

constinit std::optional<Timestamp> stopped_clock;

/// The clock is read twice for every record, so the calendar is consulted once a second.
Timestamp system_time() {
  static std::time_t known_second = -1;
  static Timestamp stamp;

  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  if (now.tv_sec != known_second) {
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    stamp.date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    stamp.time = (local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec) * 100;
    known_second = now.tv_sec;
  }
  stamp.time.put(7, Digits<2>{now.tv_nsec / 10'000'000});
  return stamp;
}

/// "name.dll" and "name" are both the shared object "name.so".
std::string shared_object_name(std::string_view name) {
  if (name.ends_with(".so")) return std::string{name};
  if (name.ends_with(".dll")) name.remove_suffix(4);
  return std::string{name} + ".so";
}

}  // namespace
}  // namespace treasury::standin

using namespace treasury::standin;

void rt_set_clock(const char* stamp) {
  stopped_clock.reset();
  if (stamp != nullptr) {
    stopped_clock = treasury::from_text<treasury::Timestamp>({stamp, strnlen(stamp, 16)});
  }
}

void rt_read_clock(char* stamp) {
  const treasury::Timestamp now = stopped_clock ? *stopped_clock : system_time();
  text_of(now).copy(stamp, sizeof now);
}

void rt_load_library(const char* name) {
  // Some libraries are asked for once a record, so each is looked for only once.
  static auto* const tried = new std::set<std::string, LessInAnyCase>;
  if (tried->contains(std::string_view{name})) return;
  tried->emplace(name);
  dlopen(shared_object_name(name).c_str(), RTLD_NOW);
}

int32_t CBL_TOUPPER(char* text, uint32_t length) {
  std::transform(text, text + length, text, upper_case);
  return 0;
}

int32_t CBL_CREATE_DIR(const char* path, uint32_t size) {
  try {
    const auto folder = host_path({path, size});
    return folder && std::filesystem::create_directory(*folder) ? 0 : 1;
  } catch (const std::filesystem::filesystem_error&) {
    return 1;
  }
}
