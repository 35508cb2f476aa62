// VORPR01: creates a file-access module's file. Called by a host, it replaces any file at that
// path; called by a module that found its file missing, it keeps one that has appeared since.
#include "COPYS/file_access/file_creation.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "platform/record_manager.h"
#include "platform/suite.h"
#include "programa/file_specifications/file_specifications.h"

namespace treasury {
namespace {

bool prefers_alternate_creator(const CommonArea& common_area) {
  return common_area.alternate_creator_switch == "S";
}

class FileCreator {
 public:
  /// A name without a specification creates nothing, and that is no failure.
  void run(CommonArea& common_area, Label& caller_name, Label& specification_name,
           FilePath& file_path, Binary16& record_length, Binary16& page_size,
           CallResult& creation_result) {
    const CreateMode mode = creation_mode(file_path);
    if (prefers_alternate_creator(common_area)) {
      static NamedProgram alternate_creator{"Gumbr776"};
      alternate_creator(common_area, caller_name, specification_name, file_path, record_length,
                        page_size, creation_result);
      // It may also decline by turning the switch off.
      if (prefers_alternate_creator(common_area) && creation_result == RESULT_SUCCESS) return;
    }

    audited_run(common_area, {.audit_name = "Vorpr01"}, audit_items_, [&] {
      creation_result = RESULT_SUCCESS;
      const CreateSpecification* specification = file_specification(specification_name);
      if (specification == nullptr) return;
      const Status status = create_keyed_file(common_area, bytes_of(file_path), *specification,
                                              record_length, page_size, mode);
      if (status == BTR_STATUS_SUCCESS) return;
      // Another station has made the file since its caller found none: that is the file it wants.
      if (mode == CREATE_UNLESS_PRESENT && status == BTR_STATUS_FILE_EXISTS) return;
      report_error(common_area, specification_name, BTR_CREATE, status);
      creation_result = RESULT_CREATE_REFUSED;
    });
  }

 private:
  OdbcLibraryPreload preload_;
  /// Binary zeros at first, then whatever the audit log left in them; never read.
  OwnRequestItems audit_items_;
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPR01, treasury::FileCreator, 7)
