// Puts a whole file in the place of its name, one renaming at a time.
#include "COPYS/frame/file_placement.h"

#include "COPYS/frame/free_file_name.h"
#include "platform/suite.h"

namespace treasury {
namespace {

/// How often a run gives its output the name again after another station's output has taken it.
constexpr int PLACEMENT_ATTEMPTS = 3;

constexpr std::string_view WORKING_SUFFIX = ".new";
constexpr std::string_view ASIDE_SUFFIX = ".old";

/// `NAME.SSSSSSSS` and the suffix, or blank where the name is blank or the whole does not fit.
PlacementName name_beside(std::string_view name, const Digits<8>& station,
                          std::string_view suffix) {
  const Digits<8> digits = file_name_digits(station);
  const std::size_t length = name.size() + 1 + Digits<8>::WIDTH + suffix.size();
  if (name.empty() || length > PlacementName::WIDTH) return {};
  return PlacementName::joined({name, ".", digits, suffix});
}

}  // namespace

FilePlacement::FilePlacement(const CommonArea& common_area, std::string_view name)
    : name_(without_trailing_blanks(name)),
      working_name_(name_beside(name_.trimmed(), common_area.station_number, WORKING_SUFFIX)),
      aside_name_(name_beside(name_.trimmed(), common_area.station_number, ASIDE_SUFFIX)) {
  if (working_name_.is_blank() || aside_name_.is_blank()) *this = {};
}

FilePlacement::FilePlacement(const CommonArea& common_area, std::string_view name,
                             std::string_view working_name)
    : name_(without_trailing_blanks(name)),
      working_name_(without_trailing_blanks(working_name)),
      aside_name_(name_beside(name_.trimmed(), common_area.station_number, ASIDE_SUFFIX)) {
  const bool fits = without_trailing_blanks(name).size() <= PlacementName::WIDTH &&
                    without_trailing_blanks(working_name).size() <= PlacementName::WIDTH;
  if (!fits || working_name_.is_blank() || aside_name_.is_blank()) *this = {};
}

bool FilePlacement::settle() {
  const bool discarded = discard();
  return settle_aside_file() && discarded;
}

bool FilePlacement::settle_aside_file() {
  if (!is_usable()) return true;
  if (file_presence(bytes_of(aside_name_)) == LegacyPresence::ABSENT) return true;
  if (put_back()) return true;
  // The name holds a file, which took the place of the one aside: the output of the run that put
  // it there, or another station's.
  if (file_presence(bytes_of(name_)) != LegacyPresence::PRESENT) return false;
  const CallResult removal = remove_file(bytes_of(aside_name_));
  return is_not_found(removal) || succeeded(removal);
}

FilePlacement::Outcome FilePlacement::put_in_place(EarlierFile earlier) {
  if (!is_usable()) return Outcome::NOT_PLACED;
  bool earlier_is_aside = false;
  const auto placed = [&] {
    // An aside file that stays is settled by the next run.
    if (earlier_is_aside) remove_file(bytes_of(aside_name_));
    return Outcome::PLACED;
  };
  for (int attempt = 0; attempt < PLACEMENT_ATTEMPTS; ++attempt) {
    renaming_result_ = rename_file(bytes_of(working_name_), bytes_of(name_));
    if (succeeded(renaming_result_)) return placed();

    // A renaming that answers failure may have been made all the same: the file has then left its
    // working name, and the name holds one.
    const LegacyPresence working = file_presence(bytes_of(working_name_));
    if (working == LegacyPresence::ABSENT) {
      if (file_presence(bytes_of(name_)) == LegacyPresence::PRESENT) return placed();
      break;
    }
    if (working != LegacyPresence::PRESENT || earlier == EarlierFile::KEPT) break;
    if (file_presence(bytes_of(name_)) != LegacyPresence::PRESENT) break;

    // The name has a file: the earlier one, or, when that is aside already, another station's
    // whole output, which takes the earlier one's place in its turn.
    if (earlier_is_aside && !succeeded(remove_file(bytes_of(aside_name_)))) break;
    earlier_is_aside = step_aside();
    if (!earlier_is_aside) break;
  }
  if (earlier_is_aside && !put_back()) return Outcome::EARLIER_FILE_ASIDE;
  return Outcome::NOT_PLACED;
}

bool FilePlacement::discard() {
  if (!is_usable()) return true;
  const CallResult removal = remove_file(bytes_of(working_name_));
  return is_not_found(removal) || succeeded(removal);
}

bool FilePlacement::step_aside() {
  return succeeded(rename_file(bytes_of(name_), bytes_of(aside_name_)));
}

/// A renaming never replaces a file, so this is refused where the name holds one.
bool FilePlacement::put_back() {
  return succeeded(rename_file(bytes_of(aside_name_), bytes_of(name_)));
}

bool FilePlacement::succeeded(const CallResult& result) {
  if (result == RESULT_SUCCESS) return true;
  refusal_ = result;
  return false;
}

void remove_incomplete_file(RunOutcome& outcome, std::span<char> name) {
  if (remove_file(name) != RESULT_SUCCESS) {
    outcome.name_file(". Archivo incompleto: ",
                      without_trailing_blanks({name.data(), name.size()}));
  }
}

}  // namespace treasury
