// The text files of a new-card export. The cards' lines gather in a temporary file, because
// the export file opens with their count, and the export is written under a waiting name in the
// temporary folder before it takes its place in the export folder.
//
// Both names in the temporary folder are the station's own for the export of one company and
// group, so that the next run of that export on the station finds what a run cut short left, and
// no run touches the files of another station's run, which may be writing them right now. The
// temporary file is also the list of the cards that a run may have marked: it is closed before
// the first mark, and removed only once the export that holds its lines is whole and its marks
// stand.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "COPYS/frame/processing_program.h"
#include "platform/file_handler.h"
#include "records/card_export_record.h"

namespace treasury {

/// What an earlier run of the same export on this station left under the waiting name.
struct EarlierExport {
  enum class State {
    NONE,     ///< The waiting name is free.
    PARTIAL,  ///< A file that is not a whole export, which never goes out.
    WHOLE,    ///< A whole export of these cards.
    UNKNOWN,  ///< The file handler cannot tell.
  };
  State state = State::NONE;
  std::vector<Text<16>> card_numbers;  ///< As its lines give them.
};

/// A step that answers false has failed the run, with its reason.
class ExportFiles {
 public:
  ExportFiles(const CommonArea& common_area, RunOutcome& outcome, const Text<4>& card_group);

  /// In the place of a file of the station's name, which an earlier run cut short left.
  bool create_temporary_file();
  bool add(const CardExportRecord& line);

  /// Ends the gathering. False when any line may have been lost.
  bool close_temporary_file();

  /// Fails the run when the file handler cannot tell what the waiting name holds.
  EarlierExport find_earlier_export();

  /// Removes what an earlier run left under the waiting name. Where it stays, this run cannot
  /// write its own export there, and fails.
  bool remove_earlier_export();

  /// The card numbers that the lines of an earlier run's temporary file give; none where there is
  /// no such file. Nothing, with the failure, where the file cannot be read.
  std::optional<std::vector<Text<16>>> earlier_card_numbers();

  /// Leaves the earlier run's temporary file, which holds the lines of cards that may still be
  /// marked, in place of this run's, and names it.
  void keep_earlier_temporary_file();

  /// Writes `header` and the lines gathered at these places (in ascending order, as many as the
  /// header counts), whole, under the waiting name. The header's `export_sequence` first moves on
  /// to a number whose name is free. A file that cannot be completed stays for the failure's
  /// caller to discard or keep.
  bool write_export_file(CardExportHeaderRecord& header, const std::vector<std::size_t>& places);

  enum class Placement {
    PLACED,   ///< The export has its own name.
    WAITING,  ///< It is still under the waiting name, the failure given.
    UNKNOWN,  ///< It may have left the waiting name, the failure given.
  };

  /// Gives the waiting export, this run's or a whole earlier one, its own name, which never
  /// replaces another file.
  Placement put_export_in_place();

  /// The same for the whole export of an earlier run, which takes the next free number where its
  /// own is another file's.
  Placement put_earlier_export_in_place();

  /// The header of the earlier run's export, as that run wrote it.
  const CardExportHeaderRecord& earlier_header() const { return earlier_header_; }

  /// For an export that waits with its cards marked: names it, and the name it must take.
  void name_waiting_export();

  /// Removes an export that must not go out, or else names it.
  void discard_export();

  /// Leaves every file as it stands, for the next run of the export to settle, and names them.
  void keep_files_and_name_them();

  /// Once the export is whole and its marks stand: its lines are then in the export alone, so that
  /// a temporary file that the next run finds always holds lines of cards in no export. False
  /// where the file may still be there.
  bool remove_gathered_lines();

  /// Leaves, in the place of the temporary file, one that holds only the lines at these places of
  /// the gathering (in ascending order): whoever completes the export from it must not send the
  /// others again. Where that file cannot be made whole, the file that holds the lines (the
  /// temporary file, or the waiting export once that has gone) stays as it is, under a name that
  /// the next run leaves alone. Gives the places whose lines no file is known to hold.
  std::vector<std::size_t> keep_lines_at(const std::vector<std::size_t>& places);

  /// Removes what has been written of a kept file that could not be made whole, or else names it.
  /// It comes after the kept file has been named, which matters more to the message's reader.
  void remove_unfinished_kept_file();

  /// Unless it is kept, or the run has not come to make it.
  void remove_temporary_file();
  /// The file that `keep_lines_at` left with the lines.
  std::string_view kept_lines_name() const { return kept_lines_name_.trimmed(); }

 private:
  using TemporaryFileName = Text<42>;
  using WaitingFileName = Text<48>;
  using ExportFileName = Text<45>;

  std::optional<TemporaryFileName> free_kept_name() const;
  ExportFileName export_name_of(const CardExportHeaderRecord& header) const;
  bool take_free_export_name(CardExportHeaderRecord& header);
  Placement renumber_and_place();
  Placement place_from(WaitingFileName working_name);
  bool copy_lines(const CardExportHeaderRecord& header, const std::vector<std::size_t>& places,
                  LineSequentialFile& export_file);
  struct LinesRead {
    std::size_t count = 0;
    bool kept_whole = false;  ///< Whether the kept file has all its lines.
  };
  LinesRead copy_lines_at(WaitingFileName source, bool from_export,
                          const std::vector<std::size_t>& places, LineSequentialFile* kept);
  void keep_aside(WaitingFileName source);
  /// The place in the gathering of a line of the file that holds the lines.
  std::size_t place_of(std::size_t line, bool from_export) const;

  /// Fails the run with `failure` unless the file handler's answer is success.
  bool ok_else_fail(const FileStatus& status, std::string_view failure);

  const CommonArea& common_area_;
  RunOutcome& outcome_;
  TemporaryFileName temporary_name_;
  bool temporary_file_is_this_runs_ = false;
  bool temporary_file_kept_ = false;
  bool temporary_file_removed_ = false;
  std::vector<std::size_t> exported_lines_;
  CardExportHeaderRecord earlier_header_;
  WaitingFileName kept_lines_name_;  ///< The places of the gathering that the export holds.
  LineSequentialFile temporary_file_;
  WaitingFileName waiting_name_;
  ExportFileName export_name_;
  bool export_is_waiting_ = false;  ///< Whether a file of this run, or an earlier one, has the
                                    ///< waiting name.
  std::optional<TemporaryFileName> unfinished_kept_name_;
};

}  // namespace treasury
