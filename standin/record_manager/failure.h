// Inside the record manager a failed operation is an exception; at its edge, a status.
#pragma once

#include <exception>
#include <type_traits>

#include "records/record_manager_codes.h"

namespace treasury::standin {

struct Failure : std::exception {
  explicit Failure(Status cause) : status(cause) {}
  Status status;
};

/// Runs an action that returns a status or nothing.
template <class Action>
Status status_of(Action&& action) noexcept requires std::is_invocable_v<Action> {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
      action();
      return BTR_STATUS_SUCCESS;
    } else {
      return action();
    }
  } catch (const Failure& failure) {
    return failure.status;
  } catch (const std::exception&) {
    return BTR_STATUS_IO_ERROR;
  }
}

}  // namespace treasury::standin
