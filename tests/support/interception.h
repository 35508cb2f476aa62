// Watching calls and injecting failures, by registering over a program's name.
#pragma once

#include <functional>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "records/record_manager_codes.h"

namespace treasury::test {

/// One intercepted call. Arguments count from 0.
struct Call {
  std::span<const rt_argument> arguments;
  const rt_program& program;
  std::int32_t return_code = 0;

  template <class Field>
  Field& at(std::size_t index) const {
    return *static_cast<Field*>(arguments[index].data);
  }
  std::string_view text(std::size_t index) const {
    return {static_cast<const char*>(arguments[index].data), arguments[index].size};
  }

  /// Lets the call through to the program that had the name.
  void forward();
};

/// Takes a program's place while it lives. Cancels go through, after `on_cancel`.
class Interceptor {
 public:
  Interceptor(const char* name, std::function<void(Call&)> on_call,
              std::function<void()> on_cancel = {});
  Interceptor(const Interceptor&) = delete;
  Interceptor& operator=(const Interceptor&) = delete;
  ~Interceptor();

 private:
  rt_program displaced_;
  std::function<void(Call&)> on_call_;
  std::function<void()> on_cancel_;
};

/// A call of the record manager.
struct RecordManagerCall {
  Operation operation;
  int key_number;
  std::string_view file;  ///< The name that the position block was opened with, if that was seen.
  Call& call;
};

/// Shows every record-manager call but the catalogue's to `decide`, and answers the status that it
/// returns in the record manager's place. `BTR_STATUS_SUCCESS` lets the call through.
class RecordManagerFaults {
 public:
  explicit RecordManagerFaults(std::function<Status(const RecordManagerCall&)> decide);

 private:
  std::function<Status(const RecordManagerCall&)> decide_;
  std::vector<std::pair<const void*, std::string>> open_files_;
  bool in_catalogue_ = false;
  Interceptor catalogue_;
  Interceptor record_manager_;
};

/// Shows every operation of the file handler to `decide`, and answers the two-character status that
/// it returns in the handler's place. An empty one lets the call through.
class FileHandlerFaults {
 public:
  using Decision = std::function<std::string_view(unsigned operation, std::string_view file_name)>;
  explicit FileHandlerFaults(Decision decide);

 private:
  Decision decide_;
  std::vector<std::pair<const void*, std::string>> open_files_;
  Interceptor file_handler_;
};

/// The calls and cancels of some programs, in order: "QUITA", "cancel GUMBR31", and for the record
/// manager and the file-access modules also the operation, "_BTRV 9". What one watched program
/// calls in turn is left out.
class CallLog {
 public:
  CallLog(std::initializer_list<const char*> names);

  /// The entries since they were last taken.
  std::vector<std::string> take() { return std::exchange(entries_, {}); }

 private:
  std::vector<std::string> entries_;
  int depth_ = 0;
  std::list<Interceptor> interceptors_;
};

}  // namespace treasury::test
