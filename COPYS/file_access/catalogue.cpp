// The catalogue look-up. No name that this library looks up belongs to the loans or the accounting
// module, whose files need further steps.
#include "COPYS/file_access/catalogue.h"

#include "platform/call.h"
#include "platform/program_status.h"
#include "platform/record_manager.h"
#include "platform/suite.h"

namespace treasury {
namespace {

constexpr std::size_t UPPER_CASED_PATH_LENGTH = 42;

// Works in place on the caller's bytes. Length and result pass through the common area, so each
// call overwrites those of the one before.
void upper_case(CommonArea& common_area, std::span<char> text) {
  common_area.toupper_length = text.size();
  common_area.toupper_result = CBL_TOUPPER(text.data(), common_area.toupper_length.value());
}

// Borrows the request's own items for the read. The operation code waits in the common area behind
// a "0" and is taken back from position 2, so a repeated read finds the original code again. Key
// number and open mode stay changed until catalogue_lookup() restores them.
Status read_entry(CommonArea& common_area, const Label& module_label, CatalogueRecord& entry,
                  const RequestItems& items) {
  static NamedProgram catalogue{CatalogueFile::MODULE};
  entry.module_name = module_label;
  common_area.caller_operation = Text<6>::joined({"0", items.operation_code});
  items.operation_code = BTR_GET_EQUAL;
  items.key_number = 0;
  items.open_mode = OPEN_MODE_READ_ONLY;
  catalogue(common_area, items.operation_code, entry, items.status_code, items.key_number,
            items.open_mode);
  items.operation_code = common_area.caller_operation.part(2);
  return status_of(items.status_code);
}

// GUMBR01 is called with the running program's name in the exchange field, and fills the location
// through its arguments.
FileLocation missing_catalogue_entry(CommonArea& common_area, Label& module_label) {
  static NamedProgram define_entry{"GUMBR01"};
  FileLocation location;
  // The field also holds the selected printer, which a check still needs after this look-up.
  const auto selected_printer = common_area.exchange_text;
  common_area.exchange_text = common_area.current_program_id;
  define_entry(common_area, module_label, location.path, location.record_length, location.page_size,
               CallResult{});
  common_area.exchange_text = selected_printer;
  return location;
}

// Only the first UPPER_CASED_PATH_LENGTH bytes of the path are upper-cased; the rest keep their
// case. The location is built after Gumbr995 has had the entry, so it takes up whatever that
// program changed in it.
FileLocation location_in(CommonArea& common_area, Label& module_label, CatalogueRecord& entry) {
  static NamedProgram adjust_path{"Gumbr995"};
  upper_case(common_area, bytes_of(entry.production_path).first(UPPER_CASED_PATH_LENGTH));
  adjust_path(common_area, module_label, entry.production_path, entry.practice_path);
  rt_cancel("gumbr995");
  return {entry.production_path, entry.record_length.value(), entry.page_size.value()};
}

// The flag is raised just for the report and must be lowered before the run is failed, since
// nothing after that call is executed.
[[noreturn]] void end_run_on_failed_read(CommonArea& common_area, Status status) {
  common_area.catalogue_error_flag = "S";
  report_error(common_area, CatalogueFile::MODULE, BTR_GET_EQUAL, status);
  common_area.catalogue_error_flag = "N";
  rt_fail_run(current_return_code, "the file catalogue cannot be read");
}

}  // namespace

// The label is taken by value because it is upper-cased here and then handed on to other programs;
// the caller's own stays as it was. The items are saved first, as the read overwrites them.
FileLocation catalogue_lookup(CommonArea& common_area, Label module_label,
                              const RequestItems& items) {
  common_area.saved_operation = items.operation_code;
  common_area.saved_key_number = items.key_number;
  common_area.saved_open_mode = items.open_mode;
  rt_load_library(SYSTEM_LIBRARY);
  upper_case(common_area, bytes_of(module_label));

  auto entry = filled_with<CatalogueRecord>('\0');
  const Status status =
      until_unlocked([&] { return read_entry(common_area, module_label, entry, items); });
  // A key that is not found is no failure: it sends the look-up on to GUMBR01. Any other status
  // but success ends the run here, so the entry is used below only after a good read.
  if (status != BTR_STATUS_SUCCESS && status != BTR_STATUS_KEY_NOT_FOUND) {
    end_run_on_failed_read(common_area, status);
  }
  const FileLocation location = status == BTR_STATUS_SUCCESS
                                    ? location_in(common_area, module_label, entry)
                                    : missing_catalogue_entry(common_area, module_label);

  // Reached from both branches, so the caller's request can go on with its own operation, key and
  // mode whether or not the module had an entry.
  items.operation_code = common_area.saved_operation;
  items.key_number = common_area.saved_key_number;
  items.open_mode = common_area.saved_open_mode;
  return location;
}

// The items refer to the fields of `own`, which therefore has to live until the look-up returns.
FileLocation catalogue_lookup(CommonArea& common_area, const Label& module_label) {
  OwnRequestItems own;
  const RequestItems items{own.operation_code, status_item_or(own.status_code), own.key_number,
                           own.open_mode};
  return catalogue_lookup(common_area, module_label, items);
}

// Only the path is replaced; record length and page size remain those of the location passed in. A
// data drive "D" and a fixed path "\X" give "D:\X".
FileLocation at_fixed_path_where_installed(const CommonArea& common_area, FileLocation location,
                                           std::string_view fixed_path) {
  constexpr std::string_view FIXED_PATH_INSTALLATION = "HOLV";
  if (!fixed_path.empty() && common_area.installation_code == FIXED_PATH_INSTALLATION) {
    location.path = FilePath::joined({common_area.data_drive, ":", fixed_path});
  }
  return location;
}

}  // namespace treasury
