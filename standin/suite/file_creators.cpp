// The file creators of the operations, accounting and system modules.
#include "standin/suite/journal_keys.h"
#include "standin/suite/suite_file.h"

namespace treasury::standin {
namespace {

/// Company 1-4, office 5-7, date 8-15, cashier 16-23, currency 24-26, module 27-29, operation
/// 30-31, income or expense 32, counterpart 33-35, concepts 43-46 and 47-50, payment form 51,
/// reference 74-79. Keys 1 and 3 follow the daily cash report's breaks, with and without the
/// cashier.
std::vector<KeyDefinition> cash_movement_keys() {
  // clang-format off
  return {
      {DUPLICATES, {{1, 79}}},
      {DUPLICATES, {{1, 4}, {8, 8}, {24, 3}, {5, 3}, {16, 8}, {32, 1}, {27, 3}, {43, 4}, {33, 3},
                    {47, 4}, {74, 6}}},
      {DUPLICATES, {{1, 4}, {8, 72}, {5, 3}}},
      {DUPLICATES, {{1, 4}, {8, 8}, {24, 3}, {5, 3}, {32, 1}, {27, 3}, {43, 4}, {33, 3},
                    {47, 4}, {74, 6}}},
      {DUPLICATES, {{1, 4}, {62, 12}, {8, 8}}},
      {DUPLICATES, {{1, 4}, {121, 33}, {8, 8}}},
  };
  // clang-format on
}

std::vector<KeyDefinition> keys_of(const Label& module_name) {
  if (module_name == "VORPA11") return journal_keys();
  if (module_name == "VORPA14") return {{UNIQUE, {{1, 7}}}};
  if (module_name == "VORPA15") return cash_movement_keys();
  return {};  // which the record manager refuses
}

/// A file at the path by then stays, and counts as created: another station has just made it.
void create_module_file(CommonArea& common_area, const Label& /*caller_name*/, Label& module_name,
                        FilePath& path, const Binary16& record_length,
                        const Binary16& /*page_size*/, CallResult& result) {
  Status status = create_file(common_area, bytes_of(path), keys_of(module_name),
                              record_length.value(), CREATE_UNLESS_PRESENT);
  if (status == BTR_STATUS_FILE_EXISTS) status = BTR_STATUS_SUCCESS;
  result = status == BTR_STATUS_SUCCESS ? RESULT_SUCCESS : RESULT_CREATE_REFUSED;
  if (status != BTR_STATUS_SUCCESS) {
    call_by_name("GUMBR31", common_area, module_name, Binary16{BTR_CREATE}, Binary16{status});
  }
}

/// The alternative creator knows no file, so VORPR01 goes on to create it.
void decline(const CommonArea& /*common_area*/, const Label& /*caller_name*/,
             const Label& /*module_name*/, Buffer /*path*/, const Binary16& /*record_length*/,
             const Binary16& /*page_size*/, CallResult& result) {
  result = RESULT_CREATE_REFUSED;
}

const NativeProgram<create_module_file> NALTR01{"NALTR01"};
const NativeProgram<create_module_file> DRALR05{"DRALR05"};
const NativeProgram<decline> GUMBR776{"Gumbr776"};

}  // namespace
}  // namespace treasury::standin
