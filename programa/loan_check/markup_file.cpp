// The markup file's name, its header and its line records.
#include "programa/loan_check/markup_file.h"

#include "COPYS/frame/free_file_name.h"
#include "platform/clock.h"

namespace treasury {
namespace {

/// Stands for a blank that survives in the font record.
constexpr char KEPT_BLANK = '|';

void keep_blanks_before_words(std::span<char> text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == ' ' && text[i + 1] != ' ') text[i] = KEPT_BLANK;
  }
}

/// <font face="Courier New" size="9">
std::string font_record(const PrintRequest& request) {
  const auto padded = Text<100>::joined({R"(<font|face=")", request.printer_options.part(1, 30),
                                         R"("|size=")", request.alternate_font_code, R"(">)"});
  std::string record;
  for (const char c : padded.view()) {
    if (c != ' ') record += c == KEPT_BLANK ? ' ' : c;
  }
  return record;
}

}  // namespace

MarkupFileName free_markup_file_name(const CommonArea& common_area) {
  const Digits<8> user = file_name_digits(common_area.user_number);
  const Timestamp moment = now();
  const auto name_at = [&](const Time& time) {
    return MarkupFileName::joined({user, moment.date, time, "vORPT10a1.txt"});
  };
  return free_file_name(moment.time, name_at).value_or(MarkupFileName{});
}

CheckMarkupFile::CheckMarkupFile(const CommonArea& common_area, const MarkupFileName& name,
                                 PrintRequest& request)
    : placement_(common_area, name.trimmed()),
      is_sound_(placement_.is_usable() && file_.open_output(placement_.working_name()).ok()) {
  keep_blanks_before_words(bytes_of(request.printer_options));
  write("<page size='letter'>");
  write("<margin left='0.5' top='0.0'>");
  write("<REPORT TITLE='Impresi\xF3n Cheques de Pr\xE9stamos'>");
  write(font_record(request));
  write("<defcol #1 left=0  width='10'       visible='1' border=1 bgcolor='#4176CF'>");
  write("<body>");
}

void CheckMarkupFile::take(CheckRun& run, const CheckLines& lines) {
  for (const CheckLine& line : lines) {
    set_request(run, line);  // the end of the job carries what the last line leaves there
    write("<COL #1>" + line.text);
  }
  if (!finish()) run.outcome.fail("No se pudo escribir el archivo de impresi\xF3n del cheque");
}

CheckMarkupFile::~CheckMarkupFile() {
  if (is_finished_) return;
  file_.close();
  placement_.discard();
}

/// The name was free when it was chosen; a file that has taken it since is another check's.
bool CheckMarkupFile::finish() {
  is_finished_ = true;
  const bool is_whole = file_.close().ok() && is_sound_;
  if (is_whole &&
      placement_.put_in_place(FilePlacement::EarlierFile::KEPT) == FilePlacement::Outcome::PLACED) {
    is_placed_ = true;
    return true;
  }
  placement_.discard();
  return false;
}

}  // namespace treasury
