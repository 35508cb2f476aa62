// Finds and reads a layout model.
#include "COPYS/layout_model/model_file.h"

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

FilePresence model_presence(const ModelName& name, std::span<char> path) {
  if (!stays_in_models_folder(name)) return FilePresence::ABSENT;
  if (!name.is_blank()) return text_file_presence(path);
  // The path is that of the folder itself, which EXIST is asked about all the same.
  file_exists(path);
  return FilePresence::ABSENT;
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
