// Putting a file in the place of its name: it is written under a working name, and takes the name
// only when it is whole. What a run cut short leaves aside, the next run of the same output on the
// same station finds under the same name and settles, and the working file too, unless the
// program gives it a name of the run's own. A file that another run has put in place leaves the
// name only for a whole output that replaces it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "COPYS/frame/run_outcome.h"
#include "platform/suite.h"
#include "records/common_area.h"

namespace treasury {

/// Wide enough for a name of 200 characters with the suffixes of its working and aside names.
using PlacementName = Text<213>;

/// The three names of one output on one station:
/// - the name, which a reader takes for the whole output;
/// - the working name, under which the output is written (`NAME.SSSSSSSS.new` in the name's folder,
///   SSSSSSSS being the station's number, unless the program keeps a working name of its own);
/// - the aside name, `NAME.SSSSSSSS.old`, under which an earlier file of the name waits while the
///   output takes its place.
///
/// Each step is one renaming or removal, so a run killed at any point leaves one of these states,
/// which `settle_aside_file` and `discard` bring back to a name holding a whole file, or none:
///
/// | name        | working file | aside file | left by a run killed                     |
/// |-------------|--------------|------------|------------------------------------------|
/// | earlier     | some or all  | none       | while or after writing                   |
/// | empty/other | all          | earlier    | after stepping the earlier file aside    |
/// | the output  | none         | earlier    | after the renaming, before the removal   |
///
/// A renaming is asked for only where the name that it gives holds no file, by the presence test of
/// the file's kind, so that a renaming that would replace a file is never asked for; one that
/// answers failure counts as made where that test then finds the file under its new name alone.
/// Only another run that puts a file under the same name between the test and the renaming is not
/// seen.
class FilePlacement {
 public:
  enum class Outcome {
    PLACED,              ///< The name holds the output; the earlier file is gone.
    NOT_PLACED,          ///< The name holds what it held; the output waits under its working name.
    EARLIER_FILE_ASIDE,  ///< Neither could take the name: the earlier file waits under the aside
                         ///< name.
  };

  /// What a file found under the name is to the output.
  enum class EarlierFile {
    REPLACED,  ///< An earlier output, which a whole new one replaces, as an open for output does.
    KEPT,      ///< Another run's file, which keeps the name: the output then waits.
    /// Perhaps the input that the output is made from, and then its only copy. It steps aside for
    /// the output, and goes only once the output made from it has the name: a file that another run
    /// puts under the name meanwhile leaves both where they are.
    INPUT,
  };

  /// A file of lines under the name `name` (a blank name names no file, and has no working name).
  /// `earlier` tells what a file found under the name is.
  FilePlacement(const CommonArea& common_area, std::string_view name,
                EarlierFile earlier = EarlierFile::REPLACED);

  /// The same, written under a working name of the program's own.
  FilePlacement(const CommonArea& common_area, std::string_view name, std::string_view working_name,
                EarlierFile earlier = EarlierFile::REPLACED);

  /// A file of the record manager's, whose presence its Open tells. A blank `working_name` is the
  /// one that the name gives.
  static FilePlacement for_keyed_file(CommonArea& common_area, std::string_view name,
                                      std::string_view working_name = {});

  /// False for a blank name, or one too long for its working and aside names.
  bool is_usable() const { return !working_name_.is_blank(); }

  PlacementName& name() { return name_; }
  PlacementName& working_name() { return working_name_; }
  PlacementName& aside_name() { return aside_name_; }

  /// Before a run begins, and before its working file goes: an earlier run's aside file comes back
  /// under the name where the name stands empty, or goes where the file that has taken the name
  /// replaces it. False when the aside file stays: the name's file, if it has one, is then still
  /// aside, and the run must not take the name for empty; nor remove its working file, which for
  /// an input aside is the sign that its output never took the name.
  bool settle_aside_file();

  /// Gives the whole working file the name. An earlier file steps aside first, and is removed once
  /// the output has its name; should the output not take the name, it comes back. A file that
  /// another run puts under the name meanwhile is treated as the earlier file is (`KEPT` keeps the
  /// name for it). After a refused renaming or step aside, a name found empty is tried once more.
  Outcome put_in_place() { return put_in_place(earlier_); }
  Outcome put_in_place(EarlierFile earlier);

  /// Removes the working file, which must not be taken for a whole output. A file that is not there
  /// is removed too. False when it stays.
  bool discard();

  /// What the last renaming that `put_in_place` asked for answered, the output's or the earlier
  /// file's step aside, for a program that reports a refusal: "59" where the name was never found
  /// empty, and no renaming was asked for.
  const CallResult& renaming_result() const { return renaming_result_; }

  /// What the last removal or renaming that was refused answered, for a program's report. "00"
  /// while none has been.
  const CallResult& refusal() const { return refusal_; }

 private:
  enum class Renaming { MADE, NAME_TAKEN, NAME_IN_DOUBT, REFUSED };

  FilePlacement() = default;
  /// Without `working_name`, the working name is the one that the name gives.
  FilePlacement(const CommonArea& common_area, CommonArea* keyed_area, std::string_view name,
                std::optional<std::string_view> working_name, EarlierFile earlier);

  /// Where the attempts to give the output the name have left the earlier file.
  struct Attempts {
    bool earlier_is_aside = false;
    bool refused_once = false;        ///< A refused renaming into the name is made once more,
    bool step_aside_refused = false;  ///< and one after a refused step aside, the name found empty.
    bool given_up = false;
  };

  /// One renaming into the name, after the earlier file's step aside where it has the name.
  Renaming try_placing(EarlierFile earlier, Attempts& attempts);

  FilePresence presence(PlacementName& name);
  bool removed(PlacementName& name);
  Renaming rename(PlacementName& from, PlacementName& to, CallResult& answer);
  bool put_back();

  PlacementName name_;
  PlacementName working_name_;
  PlacementName aside_name_;
  EarlierFile earlier_ = EarlierFile::REPLACED;
  CommonArea* keyed_area_ = nullptr;  ///< For a keyed file's presence test; none for text.
  CallResult renaming_result_;
  CallResult refusal_ = RESULT_SUCCESS;
};

/// Removes what a failed run has written of a file of lines, which nobody must take for a whole
/// one. A file that stays is named in the message; one that is not there is removed.
void remove_incomplete_file(RunOutcome& outcome, std::span<char> name);

}  // namespace treasury
