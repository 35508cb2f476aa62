// Builds the name of a report's text copy.
#include "COPYS/report_writer/text_copy.h"

#include <algorithm>
#include <span>

#include "COPYS/frame/free_file_name.h"
#include "platform/clock.h"

namespace treasury {
namespace {

/// How far into the path dots and the blanks between words are replaced.
constexpr std::size_t CLEANED_LENGTH = 66;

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
void append_stamp(TextCopyPath& path) {
  const auto [date, time] = now();
  const auto stamp =
      Text<26>::joined({"_", date.day(), "_", date.month(), "_", date.year(), "_", time.hours(),
                        "_", time.minutes(), "_", time.seconds(), "_", time.hundredths()});
  path.put(path.view().find("   ") + 1, stamp);
}

}  // namespace

void TextCopy::open(const CommonArea& common_area) {
  const auto folder = Text<23>::joined(
      {common_area.data_drive, R"(:\KELD\TEXTOS\)", file_name_digits(common_area.user_number)});
  CBL_CREATE_DIR(folder.view().data(), sizeof folder);

  text_copy_path_ = TextCopyPath::joined({folder, "\\", as_file_name(common_area.option_title)});
  clean(text_copy_path_);
  append_stamp(text_copy_path_);
  file_.open_output(text_copy_path_);
}

}  // namespace treasury
