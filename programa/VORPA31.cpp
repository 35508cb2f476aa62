// VORPA31: the file-access module of a file that can answer Get Equal by key 0 from a local copy.
#include <optional>

#include "COPYS/file_access/file_access_template.h"
#include "platform/suite.h"
#include "programa/local_copy/local_copy.h"
#include "records/opaque_records.h"

namespace treasury {
namespace {

// Answers requests from the data file or, while the caller's switch is on, Get Equal by key 0 from
// a local copy that is filled on a miss. A hit does not move the data file, so the record is
// remembered, and a later update, delete, next or previous first reads it from the data file to
// take up its position. A successful insert, update or delete clears the copy, as does the clear
// request.
struct Key19CachedFile : FileAccessCall<Key19CachedRecord> {
  static constexpr const char* MODULE = "VORPA31";
};

constexpr ModuleDeclaration DECLARATION{
    .audit_name = "Vorpa31",
    .label = "Vorpa31",
    .key_0 = key_with_duplicates(19),
    .creator = left_loaded("VORPR01"),
    .cleaned_fields = {field<&Key19CachedRecord::text>},
    .owner_name = &CommonArea::local_copy_owner_name,
};

constexpr std::string_view LOCAL_COPY_ON = "|";
constexpr std::string_view CLEAR_REQUEST = "BORRADO AUXILIARES";

bool changes_file(Operation operation) {
  return operation == BTR_INSERT || operation == BTR_UPDATE || operation == BTR_DELETE;
}

// Btrieve carries out these operations relative to the current record, so they depend on where the
// last read left the data file.
bool needs_position(Operation operation) {
  return operation == BTR_UPDATE || operation == BTR_DELETE || operation == BTR_GET_NEXT ||
         operation == BTR_GET_PREVIOUS;
}

bool is_for_the_copy(const FileRequest& request) {
  return request.common_area.local_copy_switch == LOCAL_COPY_ON &&
         request.asks_for(BTR_GET_EQUAL) && request.items.key_number == KeyNumber{0};
}

FilePath locate_data_file(const FileRequest& request) {
  return catalogue_lookup(request.common_area, Key19CachedFile::MODULE, request.items).path;
}

class Module final : public FileAccessModule<Key19CachedFile, DECLARATION> {
  void serve(const FileRequest& request, Key19CachedRecord& record) override {
    // The clear request leaves no audit record and does not reset the request's items.
    if (request.common_area.action_text == CLEAR_REQUEST) {
      copy_.close();
      report_stale_copy(request, copy_.clear(locate_data_file(request)));
      return;
    }
    file().audited(request, [&] {
      if (request.is_close()) {
        close(request);
      } else if (is_for_the_copy(request)) {
        read_through_copy(request, record);
      } else {
        use_data_file(request);
      }
    });
  }

  void close(const FileRequest& request) {
    file().serve(request);
    copy_.close();
    served_from_copy_.reset();
  }

  // The open is tried only while none has been tried before. A hit bypasses the data file, so the
  // success status must be set here.
  void read_through_copy(const FileRequest& request, Key19CachedRecord& record) {
    if (!copy_.open_was_tried()) copy_.open(locate_data_file(request));
    if (copy_.read(record)) {
      request.items.status_code = BTR_STATUS_SUCCESS;
      served_from_copy_ = record;
    } else {
      fill_local_copy(request, record);
    }
  }

  // A failed open goes back to the caller as the request's status. When the fill succeeds, the
  // fetch has positioned the data file itself, so the remembered record is dropped.
  void fill_local_copy(const FileRequest& request, const Key19CachedRecord& record) {
    const Status open = file().open_unless_missing(request, DECLARATION.creation);
    request.items.status_code = open;
    if (open != BTR_STATUS_SUCCESS) return;
    const auto fetch = [&] { return file().key_access_block(request) == BTR_STATUS_SUCCESS; };
    if (copy_.fill(record, fetch)) served_from_copy_.reset();
  }

  void use_data_file(const FileRequest& request) {
    // Btrieve adds lock biases to the operation code: 206 is Get Next (6) with a bias of 200, and
    // must still count as needing a position.
    const Operation operation = unbiased(request.operation());
    if (needs_position(operation) && !catch_up_with_copy(request)) return;
    // After a failed operation the copy and the remembered record stay as they are.
    if (file().key_access_block(request) != BTR_STATUS_SUCCESS) return;

    // A successful read or insert gives the data file a newer position, which a later catch-up
    // must not undo.
    if (is_read(operation) || operation == BTR_INSERT) served_from_copy_.reset();
    if (changes_file(operation)) {
      report_stale_copy(request, copy_.clear_if_present(file().data_file_name()));
    }
  }

  /// Positions the data file on the record that the caller last got, if that came from the copy.
  /// When it cannot, the request is answered with the status of that read.
  bool catch_up_with_copy(const FileRequest& request) {
    if (!served_from_copy_) return true;
    // The read has its own operation and key number, so the caller's stay intact, but it shares
    // the caller's status. It works on the remembered record, as the caller's buffer may hold the
    // changes to be written.
    OperationCode operation = BTR_GET_EQUAL;
    KeyNumber key_number = 0;
    const std::span<char> record = bytes_of(*served_from_copy_);
    const RequestItems items{operation, request.items.status_code, key_number,
                             request.items.open_mode};
    if (file().key_access_block({request.common_area, items, record, record}) !=
        BTR_STATUS_SUCCESS) {
      return false;
    }
    served_from_copy_.reset();
    return true;
  }

  /// Other stations would go on reading a copy that could not be emptied.
  void report_stale_copy(const FileRequest& request, FileStatus clearing) {
    if (clearing.ok()) return;
    report_error_and_cancel(request.common_area, file().label(), BTR_OPEN, clearing.as_number());
  }

  LocalCopy copy_;
  // Holds a value only while the caller's last record came from the copy and the data file has not
  // caught up with it.
  std::optional<Key19CachedRecord> served_from_copy_;
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA31, treasury::Module, 6)
