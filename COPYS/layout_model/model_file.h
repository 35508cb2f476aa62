// The layout models: text files in the models folder, one line for each line of the document.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "COPYS/frame/processing_program.h"
#include "platform/file_handler.h"
#include "platform/suite.h"

namespace treasury {

using ModelName = Text<26>;

/// Whether the model `name` lies at `path`: EXIST's word, and where that is "missing", the file
/// handler's. A name may lead into a sub-folder; one that could lead out of the models folder names
/// no model, and nor does a blank one. UNKNOWN is neither a model nor its absence.
FilePresence model_presence(const ModelName& name, std::span<char> path);

/// Reads an open model to its end, in records of `record_length`, and closes it. A read error
/// fails the run.
std::vector<std::string> read_model(LineSequentialFile& model, std::size_t record_length,
                                    RunOutcome& outcome);

}  // namespace treasury
