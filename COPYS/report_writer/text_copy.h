// The plain-text copy of a report, in its user's folder under \KELD\TEXTOS.
#pragma once

#include <string_view>

#include "platform/file_handler.h"
#include "records/common_area.h"

namespace treasury {

using TextCopyPath = Text<200>;

/// No status is examined: an installation without the folder simply has no copies.
class TextCopy {
 public:
  /// The file is named after the option's title and the present moment, and takes its name only
  /// while no file has it, so that no copy replaces another. Where no free name can be told, there
  /// is no copy, and the path is the one that the moment gives.
  void open(const CommonArea& common_area);
  /// One line of the copy for each line of the report, whatever line breaks its fields hold.
  void write(std::string_view line) { file_.write_as_one_line(Text<500>{line}); }
  void close() { file_.close(); }

  /// The path of the last copy that was opened; blank before the first.
  const TextCopyPath& path() const { return text_copy_path_; }

 private:
  TextCopyPath text_copy_path_;
  LineSequentialFile file_;
};

}  // namespace treasury
