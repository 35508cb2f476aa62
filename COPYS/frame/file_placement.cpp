// Puts a whole file in the place of its name, one renaming at a time.
#include "COPYS/frame/file_placement.h"

#include <optional>
#include <utility>

#include "COPYS/frame/free_file_name.h"

namespace treasury {
namespace {

/// How often a run gives its output the name again after another run's file has taken it, or
/// after a refusal that left the name empty.
constexpr int PLACEMENT_ATTEMPTS = 3;

constexpr std::string_view WORKING_SUFFIX = ".new";
constexpr std::string_view ASIDE_SUFFIX = ".old";

/// The answer that stands for a renaming not asked for, the name it would give not being found
/// empty: "there now".
const CallResult NAME_NOT_FREE = Digits<2>{BTR_STATUS_FILE_EXISTS};

/// `NAME.SSSSSSSS` and the suffix, or blank where the name is blank or the whole does not fit.
PlacementName name_beside(std::string_view name, const Digits<8>& station,
                          std::string_view suffix) {
  const Digits<8> digits = file_name_digits(station);
  const std::size_t length = name.size() + 1 + Digits<8>::WIDTH + suffix.size();
  if (name.empty() || length > PlacementName::WIDTH) return {};
  return PlacementName::joined({name, ".", digits, suffix});
}

}  // namespace

FilePlacement::FilePlacement(const CommonArea& common_area, std::string_view name,
                             EarlierFile earlier)
    : FilePlacement(common_area, nullptr, name, std::nullopt, earlier) {}

FilePlacement::FilePlacement(const CommonArea& common_area, std::string_view name,
                             std::string_view working_name, EarlierFile earlier)
    : FilePlacement(common_area, nullptr, name, working_name, earlier) {}

FilePlacement FilePlacement::for_keyed_file(CommonArea& common_area, std::string_view name,
                                            std::string_view working_name) {
  const bool own = !without_trailing_blanks(working_name).empty();
  return {common_area, &common_area, name, own ? std::optional{working_name} : std::nullopt,
          EarlierFile::REPLACED};
}

FilePlacement::FilePlacement(const CommonArea& common_area, CommonArea* keyed_area,
                             std::string_view name, std::optional<std::string_view> working_name,
                             EarlierFile earlier)
    : name_(without_trailing_blanks(name)),
      aside_name_(name_beside(name_.trimmed(), common_area.station_number, ASIDE_SUFFIX)),
      earlier_(earlier),
      keyed_area_(keyed_area) {
  const std::string_view own_working_name = without_trailing_blanks(working_name.value_or(""));
  working_name_ = working_name
                      ? PlacementName{own_working_name}
                      : name_beside(name_.trimmed(), common_area.station_number, WORKING_SUFFIX);
  const bool fits = without_trailing_blanks(name).size() <= PlacementName::WIDTH &&
                    own_working_name.size() <= PlacementName::WIDTH;
  if (!fits || working_name_.is_blank() || aside_name_.is_blank()) *this = {};
}

bool FilePlacement::settle_aside_file() {
  if (!is_usable()) return true;
  switch (presence(aside_name_)) {
    case FilePresence::ABSENT:
      return true;
    case FilePresence::UNKNOWN:
      refusal_ = NAME_NOT_FREE;
      return false;
    case FilePresence::PRESENT:
      break;
  }
  CallResult answer;
  switch (rename(aside_name_, name_, answer)) {
    case Renaming::MADE:
      return true;
    case Renaming::NAME_IN_DOUBT:
    case Renaming::REFUSED:
      return false;
    case Renaming::NAME_TAKEN:
      break;
  }
  // The name holds a file, which took the place of the one aside: the output of the run that put it
  // there, or another run's file. An input aside goes only where its own output has the name: that
  // output has then left its working name, which no other run writes.
  if (earlier_ == EarlierFile::INPUT && presence(working_name_) != FilePresence::ABSENT) {
    return false;
  }
  return removed(aside_name_);
}

FilePlacement::Outcome FilePlacement::put_in_place(EarlierFile earlier) {
  if (!is_usable()) return Outcome::NOT_PLACED;
  renaming_result_ = NAME_NOT_FREE;
  Attempts attempts;
  for (int attempt = 0; attempt < PLACEMENT_ATTEMPTS && !attempts.given_up; ++attempt) {
    const Renaming placing = try_placing(earlier, attempts);
    if (placing == Renaming::MADE) {
      // An aside file that stays is settled by the next run.
      if (attempts.earlier_is_aside) removed(aside_name_);
      return Outcome::PLACED;
    }
    // Refused once, or taken again by another run: the name may be free by now.
    const bool taken_again = placing == Renaming::NAME_TAKEN && earlier != EarlierFile::KEPT &&
                             !attempts.step_aside_refused;
    const bool refused_first =
        placing == Renaming::REFUSED && !std::exchange(attempts.refused_once, true);
    if (!taken_again && !refused_first) break;
  }
  if (attempts.earlier_is_aside && !put_back()) return Outcome::EARLIER_FILE_ASIDE;
  return Outcome::NOT_PLACED;
}

FilePlacement::Renaming FilePlacement::try_placing(EarlierFile earlier, Attempts& attempts) {
  const Renaming placing = rename(working_name_, name_, renaming_result_);
  if (placing != Renaming::NAME_TAKEN || earlier == EarlierFile::KEPT ||
      attempts.step_aside_refused) {
    return placing;
  }
  // The earlier file, or, when that is aside already, another run's, which takes the earlier one's
  // place in its turn, unless the earlier one may be an input.
  if (attempts.earlier_is_aside) {
    attempts.given_up = earlier == EarlierFile::INPUT || !removed(aside_name_);
    if (attempts.given_up) return placing;
    attempts.earlier_is_aside = false;
  }
  const Renaming step_aside = rename(name_, aside_name_, renaming_result_);
  if (step_aside == Renaming::REFUSED) {
    attempts.step_aside_refused = true;  // another run may just have emptied the name
    return Renaming::REFUSED;
  }
  attempts.given_up = step_aside != Renaming::MADE;  // the aside name is taken, or in doubt
  if (attempts.given_up) return step_aside;
  attempts.earlier_is_aside = true;
  return rename(working_name_, name_, renaming_result_);
}

bool FilePlacement::discard() {
  return !is_usable() || removed(working_name_);
}

FilePresence FilePlacement::presence(PlacementName& name) {
  return keyed_area_ != nullptr ? keyed_file_presence(*keyed_area_, bytes_of(name))
                                : text_file_presence(bytes_of(name));
}

bool FilePlacement::removed(PlacementName& name) {
  const Removal removal = keyed_area_ != nullptr ? remove_keyed_file(*keyed_area_, bytes_of(name))
                                                 : remove_text_file(bytes_of(name));
  if (!removal.done) refusal_ = removal.result;
  return removal.done;
}

FilePlacement::Renaming FilePlacement::rename(PlacementName& from, PlacementName& to,
                                              CallResult& answer) {
  switch (presence(to)) {
    case FilePresence::PRESENT:
      return Renaming::NAME_TAKEN;
    case FilePresence::UNKNOWN:
      refusal_ = NAME_NOT_FREE;
      return Renaming::NAME_IN_DOUBT;
    case FilePresence::ABSENT:
      break;
  }
  answer = rename_file(bytes_of(from), bytes_of(to));
  if (answer == RESULT_SUCCESS) return Renaming::MADE;
  // A renaming that answers failure may have been made all the same.
  if (presence(from) == FilePresence::ABSENT && presence(to) == FilePresence::PRESENT) {
    return Renaming::MADE;
  }
  refusal_ = answer;
  return Renaming::REFUSED;
}

bool FilePlacement::put_back() {
  CallResult answer;
  return rename(aside_name_, name_, answer) == Renaming::MADE;
}

void remove_incomplete_file(RunOutcome& outcome, std::span<char> name) {
  if (!remove_text_file(name).done) {
    outcome.name_file(". Archivo incompleto: ",
                      without_trailing_blanks({name.data(), name.size()}));
  }
}

}  // namespace treasury
