// Putting a file in the place of its name: it is written under a working name, and takes the name
// only when it is whole. What a run cut short leaves, the next run of the same output on the same
// station finds under the same names and settles, and no run takes away from the name a file that
// another run has put in place.
#pragma once

#include <span>
#include <string_view>

#include "COPYS/frame/processing_program.h"
#include "records/common_area.h"

namespace treasury {

/// Wide enough for any output's name with the suffixes of its working and aside names.
using PlacementName = Text<80>;

/// The three names of one output on one station:
/// - the name, which a reader takes for the whole output;
/// - the working name, under which the output is written (`NAME.SSSSSSSS.new` in the name's folder,
///   SSSSSSSS being the station's number, unless the program keeps a working name of its own);
/// - the aside name, `NAME.SSSSSSSS.old`, under which an earlier file of the name waits while the
///   output takes its place.
///
/// Each step is one renaming or removal, so a run killed at any point leaves one of these states,
/// which `settle` brings back to a name holding a whole file, or none:
///
/// | name        | working file | aside file | left by a run killed                     |
/// |-------------|--------------|------------|------------------------------------------|
/// | earlier     | some or all  | none       | while or after writing                   |
/// | empty/other | all          | earlier    | after stepping the earlier file aside    |
/// | the output  | none         | earlier    | after the renaming, before the removal   |
class FilePlacement {
 public:
  enum class Outcome {
    PLACED,              ///< The name holds the output; the earlier file is gone.
    NOT_PLACED,          ///< The name holds what it held; the output waits under its working name.
    EARLIER_FILE_ASIDE,  ///< Neither could take the name: the earlier file waits under the aside
                         ///< name.
  };

  /// Whether a file found under the name is put aside for the output (as an open for output
  /// replaces a file), or keeps the name (the output then waits under its working name).
  enum class EarlierFile { REPLACED, KEPT };

  /// For the output `name` (a blank name names no file, and has no working name).
  FilePlacement(const CommonArea& common_area, std::string_view name);

  /// The same, written under a working name of the program's own.
  FilePlacement(const CommonArea& common_area, std::string_view name,
                std::string_view working_name);

  /// False for a blank name, or one too long for its working and aside names.
  bool is_usable() const { return !working_name_.is_blank(); }

  PlacementName& name() { return name_; }
  PlacementName& working_name() { return working_name_; }
  PlacementName& aside_name() { return aside_name_; }

  /// Before a run begins: an earlier run's working file goes, and its aside file comes back under
  /// the name where the name stands empty, or goes where another file has taken it. False when the
  /// aside file stays: the name's file, if it has one, is then still aside, and the run must not
  /// take the name for empty.
  bool settle();

  /// Only the aside file, for a program that settles its working file itself.
  bool settle_aside_file();

  /// Gives the whole working file the name. An earlier file steps aside first, and is removed once
  /// the output has its name; should the output not take the name, it comes back. A file that
  /// another station puts under the name meanwhile is replaced in its turn, or, with `KEPT`, keeps
  /// it.
  Outcome put_in_place(EarlierFile earlier = EarlierFile::REPLACED);

  /// Removes the working file, which must not be taken for a whole output. False when it stays.
  bool discard();

  /// What the last renaming of the working file into the name answered, for a program that reports
  /// a refusal.
  const CallResult& renaming_result() const { return renaming_result_; }

  /// What the last removal or renaming that was refused answered, for a program's report. "00"
  /// while none has been.
  const CallResult& refusal() const { return refusal_; }

 private:
  FilePlacement() = default;

  bool step_aside();
  bool put_back();
  bool succeeded(const CallResult& result);

  PlacementName name_;
  PlacementName working_name_;
  PlacementName aside_name_;
  CallResult renaming_result_;
  CallResult refusal_ = RESULT_SUCCESS;
};

/// Removes what a failed run has written of a file, which nobody must take for a whole one. A file
/// that stays is named in the message.
void remove_incomplete_file(RunOutcome& outcome, std::span<char> name);

}  // namespace treasury
