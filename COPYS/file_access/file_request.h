// One request to a file-access module.
#pragma once

#include <span>

#include "COPYS/frame/audit.h"
#include "records/common_area.h"

namespace treasury {

struct FileRequest {
  CommonArea& common_area;
  RequestItems items;
  std::span<char> record_area;
  std::span<char> key_buffer;  ///< The record area, unless the key has a buffer of its own.
  bool has_own_key_buffer = false;

  /// The number that goes to the record manager, and that decides the cleaning.
  Operation operation() const { return operation_of(items.operation_code); }
  int key_number() const { return static_cast<int>(items.key_number.value()); }

  /// Compares the five characters of the code: " 0006" is not a Get Next, though its number is.
  bool asks_for(Operation operation) const {
    return items.operation_code == OperationCode{operation};
  }
  bool is_close() const { return asks_for(BTR_CLOSE); }

  /// Compares characters: the other form of the sign opens in the same mode, but is not `mode`.
  bool has_mode(OpenMode mode) const { return items.open_mode == OpenModeCode{mode}; }
};

}  // namespace treasury
