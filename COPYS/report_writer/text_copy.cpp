// Builds the name of a report's text copy.
#include "COPYS/report_writer/text_copy.h"

#include <algorithm>
#include <optional>
#include <span>

#include "COPYS/frame/file_placement.h"
#include "COPYS/frame/free_file_name.h"
#include "platform/clock.h"

namespace treasury {
namespace {

/// How far into the path dots and the blanks between words are replaced.
constexpr std::size_t CLEANED_LENGTH = 66;

/// How often a name found free may be taken by another station's copy before the claim of it.
constexpr int TEXT_COPY_NAME_ATTEMPTS = 10;

bool is_unfit_for_file_name(char c) {
  return static_cast<unsigned char>(c) < ' ' || c == '\x7F' ||
         std::string_view{R"(\/:*?"<>|)"}.find(c) != std::string_view::npos;
}

/// The title with nothing in it that could lead out of the folder.
Text<61> as_file_name(std::string_view title) {
  Text<61> name = title;
  std::ranges::replace_if(bytes_of(name), is_unfit_for_file_name, '_');
  return name;
}

/// A blank before a word of one letter stays.
void clean(TextCopyPath& path) {
  const std::span<char> c = bytes_of(path);
  for (std::size_t i = 0; i < CLEANED_LENGTH; ++i) {
    const bool precedes_word = c[i] == ' ' && c[i + 1] != ' ' && c[i + 2] != ' ';
    if (precedes_word || c[i] == '.' || c[i] == '/') c[i] = '_';
  }
}

/// The stamp takes the place of the first three blanks in a row, which the path always has.
void append_stamp(TextCopyPath& path, const Date& date, const Time& time) {
  const auto stamp =
      Text<26>::joined({"_", date.day(), "_", date.month(), "_", date.year(), "_", time.hours(),
                        "_", time.minutes(), "_", time.seconds(), "_", time.hundredths()});
  path.put(path.view().find("   ") + 1, stamp);
}

/// Takes the name for the copy while no file has it: an empty file, written under the name's
/// working name, takes it by a renaming, which another station's copy of the same name and moment
/// cannot then take. False where the name was taken meanwhile.
bool claims(const CommonArea& common_area, const TextCopyPath& path, bool& folder_is_usable) {
  FilePlacement claim{common_area, path.view(), FilePlacement::EarlierFile::KEPT};
  LineSequentialFile empty;
  folder_is_usable = claim.is_usable() && empty.open_output(claim.working_name()).ok();
  if (!folder_is_usable) return false;
  if (empty.close().ok() && claim.put_in_place() == FilePlacement::Outcome::PLACED) {
    return true;
  }
  claim.discard();
  return false;
}

}  // namespace

/// The stamp is the moment of the open, counted on while another copy has the name.
void TextCopy::open(const CommonArea& common_area) {
  const auto folder = Text<23>::joined(
      {common_area.data_drive, R"(:\KELD\TEXTOS\)", file_name_digits(common_area.user_number)});
  CBL_CREATE_DIR(folder.view().data(), sizeof folder);

  auto unstamped = TextCopyPath::joined({folder, "\\", as_file_name(common_area.option_title)});
  clean(unstamped);
  const Timestamp moment = now();
  Time tried = moment.time;
  const auto path_at = [&](const Time& time) {
    tried = time;
    TextCopyPath path = unstamped;
    append_stamp(path, moment.date, time);
    return path;
  };
  text_copy_path_ = path_at(moment.time);
  for (int attempt = 0; attempt < TEXT_COPY_NAME_ATTEMPTS; ++attempt) {
    const std::optional<TextCopyPath> free = free_file_name(tried, path_at);
    if (!free) return;
    bool folder_is_usable = false;
    if (claims(common_area, *free, folder_is_usable)) {
      text_copy_path_ = *free;
      file_.open_output(text_copy_path_);
      return;
    }
    if (!folder_is_usable) return;
    ++tried;
  }
}

}  // namespace treasury
