// Finds and reads a layout model.
#include "COPYS/layout_model/model_file.h"

#include "platform/suite.h"

namespace treasury {
namespace {

bool stays_in_models_folder(std::string_view name) {
  if (name.find(':') != std::string_view::npos) return false;
  constexpr std::string_view COMPONENT_ENDS{"\\/\0", 3};
  for (std::size_t start = 0; start < name.size();) {
    const std::size_t end = std::min(name.find_first_of(COMPONENT_ENDS, start), name.size());
    if (without_trailing_blanks(name.substr(start, end - start)) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool model_exists(const ModelName& name, std::span<char> path) {
  // Without a name, the path is that of the folder itself.
  return stays_in_models_folder(name) && file_exists(path) && !name.is_blank();
}

std::vector<std::string> read_model(LineSequentialFile& model, std::size_t record_length,
                                    RunOutcome& outcome) {
  std::vector<std::string> records;
  std::string record(record_length, ' ');
  FileStatus status;
  while ((status = model.read(record)).ok()) records.push_back(record);
  model.close();
  if (!status.at_end()) outcome.fail("Error al leer el modelo de impresi\xF3n");
  return records;
}

}  // namespace treasury
