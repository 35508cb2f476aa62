// The argument list that every file-access module takes, this library's and the suite's alike:
// common area, operation, record, key buffers, status, key number, open mode.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "records/fields.h"
#include "records/record_manager_codes.h"

namespace treasury {

using OperationCode = Digits<5>;
using StatusCode = Digits<7>;
using KeyNumber = Digits<4>;
using OpenModeCode = SignedDigits<3>;

/// A module's name, or the label of a file in an error report.
using Label = Text<8>;

/// With a close request, this key number asks a work file's module to delete the file.
inline constexpr int DELETE_ON_CLOSE_KEY = 9999;

/// Codes too long for the record manager's 16 bits stay unknown; they never wrap to a valid one.
constexpr Operation operation_of(const OperationCode& code) {
  return static_cast<Operation>(std::min<std::int64_t>(code.value(), UINT16_MAX));
}

/// A status that is not a number is never taken for success.
constexpr Status status_of(const StatusCode& code) {
  if (!code.is_numeric()) return BTR_STATUS_IO_ERROR;
  return static_cast<Status>(std::min<std::int64_t>(code.value(), UINT16_MAX));
}

/// The statuses that a module returns to its caller without reporting them.
constexpr bool is_expected(Status status) {
  return status == BTR_STATUS_SUCCESS || status == BTR_STATUS_FILE_NOT_OPEN ||
         status == BTR_STATUS_KEY_NOT_FOUND || status == BTR_STATUS_DUPLICATE_KEY ||
         status == BTR_STATUS_END_OF_FILE;
}

/// The buffer of a key that this library never takes apart. A key that it does build is a struct
/// of the key's segments with the same `KEY_NUMBER` member.
template <int NUMBER, std::size_t LENGTH>
struct KeyBuffer {
  static constexpr int KEY_NUMBER = NUMBER;
  Text<LENGTH> value;
};

/// A place in the argument list that serves no key.
template <std::size_t LENGTH>
using SpareBuffer = KeyBuffer<-1, LENGTH>;

/// Describes one module's argument list. A file is declared, beside its record, as a struct that
/// derives from this and names its `MODULE`. Key 0 has no buffer: it starts the record.
template <class FileRecord, class... KeyBuffers>
struct FileAccessCall {
  using Record = FileRecord;

  /// `Target<Record, KeyBuffers...>`.
  template <template <class...> class Target>
  using Apply = Target<FileRecord, KeyBuffers...>;
};

}  // namespace treasury
