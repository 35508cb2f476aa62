// A file-access module as the programs that call it see it.
#pragma once

#include <tuple>

#include "platform/call.h"
#include "platform/program_status.h"
#include "records/common_area.h"
#include "records/file_access_call.h"

namespace treasury {

/// Reaches the module that `File` names. A file that also names a `LIBRARY` has it loaded before
/// every call.
template <class File>
struct ByLiteralName {
  template <class... Fields>
  static void call(Fields&... fields) {
    static NamedProgram module{File::MODULE};
    if constexpr (requires { File::LIBRARY; }) rt_load_library(File::LIBRARY);
    module(fields...);
  }
};

/// Owns the operation code, key number, open mode and key buffers of the calls; the status is the
/// running program's item. A read that finds nothing leaves the record as it was, so a look-up can
/// preset what it will print.
///
/// The module, not this object, holds the file open: it stays open until `close`.
template <class File, class Callee = ByLiteralName<File>>
class FileModule {
 public:
  using Record = typename File::Record;

  explicit FileModule(CommonArea& common_area, OpenMode mode = OPEN_MODE_READ_ONLY)
      : common_area_(common_area), mode_(mode) {}

  /// Reads by key 0, whose value starts the record.
  Status get_equal(Record& record) { return request(BTR_GET_EQUAL, record, 0); }
  Status get_greater_or_equal(Record& record) {
    return request(BTR_GET_GREATER_OR_EQUAL, record, 0);
  }

  /// Reads by the key that `key` is a value of.
  template <class Key>
  Status get_equal(Record& record, const Key& key) {
    std::get<Key>(key_buffers_) = key;
    return request(BTR_GET_EQUAL, record, Key::KEY_NUMBER);
  }
  template <class Key>
  Status get_greater_or_equal(Record& record, const Key& key) {
    std::get<Key>(key_buffers_) = key;
    return request(BTR_GET_GREATER_OR_EQUAL, record, Key::KEY_NUMBER);
  }
  template <class Key>
  Status get_less(Record& record, const Key& key) {
    std::get<Key>(key_buffers_) = key;
    return request(BTR_GET_LESS, record, Key::KEY_NUMBER);
  }

  /// Goes on along the key of the request before it.
  Status get_next(Record& record) { return request(BTR_GET_NEXT, record, last_key_number_); }

  /// The module cleans the record's text fields in place.
  Status insert(Record& record) { return request(BTR_INSERT, record, 0); }
  Status update(Record& record, int key_number = 0) {
    return request(BTR_UPDATE, record, key_number);
  }

  void close(int key_number = 0) {
    auto record = blank<Record>();
    send(BTR_CLOSE, record, key_number, OPEN_MODE_NORMAL);
  }

  Status request(Operation operation, Record& record, int key_number) {
    last_key_number_ = key_number;
    return send(operation, record, key_number, mode_);
  }

 private:
  template <class, class... Keys>
  struct Buffers {
    using Tuple = std::tuple<Keys...>;
    static Tuple blanks() { return {blank<Keys>()...}; }
  };
  using KeyBuffers = typename File::template Apply<Buffers>;

  /// A close request leaves the status as it was.
  Status send(OperationCode operation, Record& record, KeyNumber key_number, OpenModeCode mode) {
    StatusCode own_status;
    StatusCode& status = status_item_or(own_status);
    std::apply(
        [&](auto&... key_buffers) {
          Callee::call(common_area_, operation, record, key_buffers..., status, key_number, mode);
        },
        key_buffers_);
    return status_of(status);
  }

  CommonArea& common_area_;
  OpenMode mode_;
  int last_key_number_ = 0;
  typename KeyBuffers::Tuple key_buffers_ = KeyBuffers::blanks();
};

}  // namespace treasury
