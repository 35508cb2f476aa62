// VORPA04R: rebuilds the voided-checks file by copying it, record by record, into a new file that
// then takes its place. At every moment one of the two is complete, and a complete one is removed
// only while the other is complete too.
#include "COPYS/file_access/file_creation.h"
#include "COPYS/frame/file_placement.h"
#include "COPYS/frame/free_file_name.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "platform/record_manager.h"
#include "platform/suite.h"
#include "records/voided_check_record.h"

namespace treasury {
namespace {

constexpr Label MODULE_LABEL = VoidedCheckFile::MODULE;
constexpr Creator CREATOR = cancelled("VORPR01");

constexpr std::string_view NOT_PUT_BACK = "El archivo de cheques anulados no se pudo reponer";
constexpr std::string_view RECORDS_ARE_IN = ". Sus registros quedan en: ";

class Rebuild {
 public:
  Rebuild(CommonArea& common_area, const FileLocation& location, NamedProgram& creator)
      : common_area_(common_area), outcome_(common_area), location_(location), creator_(creator) {}

  void run() {
    if (location_.record_length.value() > sizeof(VoidedCheckRecord)) {
      report(BTR_OPEN, BTR_STATUS_WRONG_DATA_LENGTH);
      return;
    }
    const Status status = open(source_, location_.path, OPEN_MODE_READ_ONLY);
    if (status == BTR_STATUS_FILE_NOT_FOUND || !succeeded(BTR_OPEN, status)) return;

    FilePath rebuild_file_name = free_temporary_name();
    if (rebuild_file_name.is_blank()) {
      report(BTR_CREATE, BTR_STATUS_CREATE_FAILED);
      close(source_, location_.path);
      return;
    }
    const bool copied = create(rebuild_file_name) && copy_to(rebuild_file_name);
    if (close_both(location_.path, rebuild_file_name) && copied) {
      replace_with(rebuild_file_name);
    } else {
      remove_file(bytes_of(rebuild_file_name));
    }
  }

 private:
  /// The station's number, in the current directory. A file that already has the name was left by
  /// an interrupted rebuild and may be the only copy of its records. Blank when no name is free.
  FilePath free_temporary_name() const {
    const Digits<8> station = file_name_digits(common_area_.station_number);
    FilePath name = station;
    for (Digits<3> suffix = 1; file_exists(bytes_of(name)); ++suffix) {
      if (suffix.value() == 0) return {};
      name = FilePath::joined({station, ".", suffix});
    }
    return name;
  }

  void replace_with(FilePath& rebuild_file_name) {
    const bool removed = succeeded(BTR_DELETE, remove_file(bytes_of(location_.path)));
    if (!removed && file_exists(bytes_of(location_.path))) {
      remove_file(bytes_of(rebuild_file_name));
      return;
    }
    if (!succeeded(BTR_CREATE,
                   rename_file(bytes_of(rebuild_file_name), bytes_of(location_.path)))) {
      copy_back_from(rebuild_file_name);
    }
  }

  /// Another station may have created the file anew by now; what it has stored there stays. A copy
  /// that fails takes away the file that it made, which holds only some of the records, and leaves
  /// them all in the temporary file, which the message names.
  void copy_back_from(FilePath& rebuild_file_name) {
    const bool opened = succeeded(BTR_OPEN, open(source_, rebuild_file_name, OPEN_MODE_READ_ONLY));
    const bool made_here = opened && !file_exists(bytes_of(location_.path));
    const bool copied = opened && (!made_here || create(location_.path)) && copy_to(location_.path);
    const bool rebuild_file_closed = close(source_, rebuild_file_name);
    if (close(target_, location_.path) && copied) {
      if (rebuild_file_closed) remove_file(bytes_of(rebuild_file_name));
      return;
    }
    outcome_.fail(NOT_PUT_BACK);
    outcome_.name_file(RECORDS_ARE_IN, rebuild_file_name.trimmed());
    if (made_here && file_exists(bytes_of(location_.path))) {
      remove_incomplete_file(outcome_, bytes_of(location_.path));
    }
  }

  bool create(const FilePath& path) {
    return data_file_creation(common_area_, CREATOR, creator_, Label::filled('\0'), MODULE_LABEL,
                              {path, location_.record_length, location_.page_size});
  }

  /// False for an empty source too: there is nothing to rebuild. A record that the new file refuses
  /// as a duplicate fails the copy like any other refused insert: a file made by another creator
  /// may repeat key 0, and the copy must hold every record to take the old file's place.
  bool copy_to(FilePath& path) {
    if (!succeeded(BTR_OPEN, open(target_, path, OPEN_MODE_ACCELERATED))) return false;

    record_ = filled_with<VoidedCheckRecord>('\0');  // the lowest key of all
    Status read = source_.request(common_area_, BTR_GET_GREATER_OR_EQUAL, record_);
    const bool has_no_records = read == BTR_STATUS_END_OF_FILE ||
                                read == BTR_STATUS_FILE_NOT_OPEN || read == BTR_STATUS_NO_SUCH_KEY;
    if (has_no_records || !succeeded(BTR_GET_GREATER_OR_EQUAL, read)) return false;

    do {
      if (!succeeded(BTR_INSERT, target_.request(common_area_, BTR_INSERT, record_))) return false;
      read = source_.request(common_area_, BTR_GET_NEXT, record_);
    } while (read == BTR_STATUS_SUCCESS);
    return read == BTR_STATUS_END_OF_FILE || succeeded(BTR_GET_NEXT, read);
  }

  Status open(KeyedFile& file, FilePath& path, OpenMode mode) {
    return file.open(common_area_, bytes_of(path), mode, bytes_of(record_),
                     location_.record_length);
  }

  bool close(KeyedFile& file, FilePath& path) {
    return !file.is_open() ||
           succeeded(BTR_CLOSE, file.close(common_area_, bytes_of(path), bytes_of(record_)));
  }

  bool close_both(FilePath& source_path, FilePath& target_path) {
    const bool source_closed = close(source_, source_path);
    return close(target_, target_path) && source_closed;
  }

  /// Reports a failure.
  bool succeeded(Operation operation, Status status) {
    if (status != BTR_STATUS_SUCCESS) report(operation, status);
    return status == BTR_STATUS_SUCCESS;
  }

  /// A failed removal is reported as a Delete and a failed renaming as a Create.
  bool succeeded(Operation operation, const CallResult& result) {
    return succeeded(operation, result_status(result));
  }

  void report(Operation operation, Status status) {
    report_error(common_area_, MODULE_LABEL, operation, status);
  }

  CommonArea& common_area_;
  RunOutcome outcome_;
  FileLocation location_;
  NamedProgram& creator_;
  KeyedFile source_;
  KeyedFile target_;
  VoidedCheckRecord record_ = filled_with<VoidedCheckRecord>('\0');
};

class VoidedChecksRebuild {
 public:
  void run(CommonArea& common_area) {
    constexpr RunNames NAMES{.audit_name = "VORPA04R", .program_id = "VORPA04R"};
    // The audit log receives the status of the catalogue read.
    audited_run(common_area, NAMES, request_items_, [&] {
      const FileLocation location = catalogue_lookup(common_area, MODULE_LABEL, request_items_);
      common_area.current_program_id = NAMES.program_id;  // GUMBR01 may have put its own there
      if (!location.path.is_blank()) Rebuild{common_area, location, creator_}.run();
    });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_;  ///< Binary zeros at first; lent to the catalogue read.
  NamedProgram creator_{CREATOR.name};
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA04R, treasury::VoidedChecksRebuild, 1)
