// The text files of a new-card export. The cards' lines gather in a temporary file, because
// the export file opens with their count, and the export is written under a name of its own in
// the temporary folder before it takes its place in the export folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "COPYS/frame/file_placement.h"
#include "COPYS/frame/processing_program.h"
#include "platform/file_handler.h"
#include "records/card_export_record.h"

namespace treasury {

/// A step that answers false has failed the run, with its reason.
class ExportFiles {
 public:
  ExportFiles(const CommonArea& common_area, RunOutcome& outcome)
      : common_area_(common_area), outcome_(outcome) {}

  /// Never in the place of another file: that may be the only trace of an earlier run's cards.
  bool create_temporary_file();
  bool add(const CardExportRecord& line);

  /// Ends the gathering. False when any line may have been lost.
  bool close_temporary_file();

  /// Writes `header` and the first `export_card_count` lines gathered, whole, under the export's
  /// waiting name. The header's `export_sequence` first moves on to a number for which both that
  /// name and the export's own are free. What has been written of a file that cannot be completed
  /// is removed, or else named in the message.
  bool write_export_file(CardExportHeaderRecord& header);

  /// Gives the written export its own name. Where that fails, the message names both names.
  void put_export_in_place();

  /// Removes a written export that must not go out after all, or else names it.
  void discard_export();

  /// Leaves, in the place of the temporary file, one that holds only the lines at these places of
  /// the gathering (in ascending order): whoever completes the export from it must not send the
  /// others again. Where that file cannot be made whole, the temporary file stays as it is. Gives
  /// the places whose lines neither file is known to hold.
  std::vector<std::size_t> keep_lines_at(const std::vector<std::size_t>& places);

  /// Removes what has been written of a kept file that could not be made whole, or else names it.
  /// It comes after the kept file has been named, which matters more to the message's reader.
  void remove_unfinished_kept_file();

  void remove_temporary_file();
  std::string_view temporary_name() const { return temporary_name_.trimmed(); }

 private:
  using TemporaryFileName = Text<42>;
  using ExportFileName = Text<45>;

  std::optional<TemporaryFileName> free_temporary_name() const;
  bool take_free_export_names(CardExportHeaderRecord& header);
  bool copy_lines(const CardExportHeaderRecord& header, LineSequentialFile& export_file);

  /// Fails the run with `failure` unless the file handler's answer is success.
  bool ok_else_fail(const FileStatus& status, std::string_view failure);

  const CommonArea& common_area_;
  RunOutcome& outcome_;
  TemporaryFileName temporary_name_;
  LineSequentialFile temporary_file_;
  ExportFileName export_name_;
  ExportFileName waiting_name_;  ///< Blank unless this run's export is written under it.
  std::optional<TemporaryFileName> unfinished_kept_name_;
};

}  // namespace treasury
