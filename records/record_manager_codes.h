// The numbers and small fields of the record manager's call, `_BTRV`.
#pragma once

#include <cstdint>

#include "records/fields.h"

namespace treasury {

enum Operation : std::uint16_t {
  BTR_OPEN = 0,
  BTR_CLOSE = 1,
  BTR_INSERT = 2,
  BTR_UPDATE = 3,
  BTR_DELETE = 4,
  BTR_GET_EQUAL = 5,
  BTR_GET_NEXT = 6,
  BTR_GET_PREVIOUS = 7,
  BTR_GET_GREATER = 8,
  BTR_GET_GREATER_OR_EQUAL = 9,
  BTR_GET_LESS = 10,
  BTR_GET_LESS_OR_EQUAL = 11,
  BTR_GET_FIRST = 12,
  BTR_GET_LAST = 13,
  BTR_CREATE = 14,
  BTR_STAT = 15,
  BTR_EXTEND = 16,
  BTR_SET_DIRECTORY = 17,
  BTR_GET_DIRECTORY = 18,
  BTR_BEGIN_TRANSACTION = 19,
  BTR_END_TRANSACTION = 20,
  BTR_ABORT_TRANSACTION = 21,
  BTR_GET_POSITION = 22,
  BTR_GET_DIRECT = 23,
  BTR_STEP_NEXT = 24,
  BTR_UNLOCK = 27,
  BTR_RESET = 28,
  /// A begin with the biases for a concurrent transaction (1000) and no-wait locks (400).
  BTR_BEGIN_CONCURRENT_TRANSACTION = 1419,
};

/// The operation without its lock bias (100 to 400) and its concurrency bias (1000).
constexpr Operation unbiased(Operation operation) {
  const bool has_known_biases = operation < 2000 && operation % 1000 < 500;
  return has_known_biases ? static_cast<Operation>(operation % 100) : operation;
}

constexpr bool is_read(Operation operation) {
  return operation >= BTR_GET_EQUAL && operation <= BTR_GET_LAST;
}

enum Status : std::uint16_t {
  BTR_STATUS_SUCCESS = 0,
  BTR_STATUS_UNKNOWN_OPERATION = 1,
  BTR_STATUS_IO_ERROR = 2,
  BTR_STATUS_FILE_NOT_OPEN = 3,
  BTR_STATUS_KEY_NOT_FOUND = 4,
  BTR_STATUS_DUPLICATE_KEY = 5,
  BTR_STATUS_NO_SUCH_KEY = 6,
  BTR_STATUS_DIFFERENT_KEY = 7,
  BTR_STATUS_NO_CURRENT_RECORD = 8,
  BTR_STATUS_END_OF_FILE = 9,
  BTR_STATUS_KEY_NOT_MODIFIABLE = 10,
  BTR_STATUS_UNUSABLE_NAME = 11,
  BTR_STATUS_FILE_NOT_FOUND = 12,
  BTR_STATUS_DISK_FULL = 18,
  BTR_STATUS_KEY_BUFFER_TOO_SHORT = 21,
  BTR_STATUS_WRONG_DATA_LENGTH = 22,
  BTR_STATUS_CREATE_FAILED = 25,
  BTR_STATUS_NOT_A_KEYED_FILE = 30,
  BTR_STATUS_TRANSACTION_ALREADY_OPEN = 37,
  BTR_STATUS_NO_TRANSACTION = 39,
  BTR_STATUS_READ_ONLY = 46,
  BTR_STATUS_FILE_EXISTS = 59,
  BTR_STATUS_CONFLICT = 80,
  BTR_STATUS_RECORD_LOCKED = 84,
  BTR_STATUS_FILE_IN_USE = 85,
  BTR_STATUS_MODE_CLASH = 88,
  BTR_STATUS_REOPEN_RETRY = 3006,
};

/// Travels as the key number of an Open.
enum OpenMode : std::int16_t {
  OPEN_MODE_NORMAL = 0,
  OPEN_MODE_ACCELERATED = -1,
  OPEN_MODE_READ_ONLY = -2,
  OPEN_MODE_EXCLUSIVE = -4,
};

/// Travels as the key number of a Create: whether a file that has the name gives way.
enum CreateMode : std::int16_t {
  CREATE_REPLACING = 0,
  CREATE_UNLESS_PRESENT = -1,  ///< A file of that name stays, and the Create answers 59.
};

/// The record manager's own note of one open file, left alone from the Open to the Close.
struct PositionBlock {
  std::array<char, 128> bytes{};
};

using OwnerName = Text<9>;

}  // namespace treasury
