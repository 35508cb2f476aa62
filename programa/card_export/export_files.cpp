// Names, writes and removes the files of a new-card export.
#include "programa/card_export/export_files.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "COPYS/frame/file_placement.h"
#include "COPYS/frame/free_file_name.h"
#include "platform/clock.h"
#include "platform/suite.h"

namespace treasury {
namespace {

constexpr std::string_view TEMPORARY_NOT_CREATED = "No se ha podido crear archivo temporal";
constexpr std::string_view TEMPORARY_NOT_WRITTEN = "Error al grabar archivo temporal";
constexpr std::string_view TEMPORARY_NOT_READ = "Error al leer archivo temporal";
constexpr std::string_view EXPORT_NOT_CREATED = "No se ha podido crear archivo con tarjetas";
constexpr std::string_view HEADER_NOT_WRITTEN = "Error al grabar registro de control";
constexpr std::string_view CARD_NOT_WRITTEN = "Error al grabar registro de una tarjeta";
constexpr std::string_view EXPORT_NOT_CLOSED = "Error al cerrar archivo con tarjetas";
constexpr std::string_view EXPORT_NOT_RENAMED = "No se ha podido renombrar archivo con tarjetas";
// The hex escape ends at the "n", which is no hex digit. Before a letter from a to f the literal
// would have to be split there.
constexpr std::string_view WHOLE_EXPORT_AT = ". Exportaci\xF3n completa en: ";
constexpr std::string_view TO_BE_NAMED = ", que debe llamarse: ";
constexpr std::string_view FILES_KEPT = ". Quedan: ";

// Both folders start with the colon, because the data drive is joined directly in front of them.
constexpr std::string_view EXPORT_FOLDER = R"(:\keld\exportar\)";
constexpr std::string_view TEMPORARY_FOLDER = R"(:\keld\tarvendo\temp\)";

}  // namespace

// Both working names share one stem of company, group and station, so a later run for the same
// three finds what an earlier one left behind. A change to the stem would hide such files from
// find_earlier_export() and earlier_card_numbers().
ExportFiles::ExportFiles(const CommonArea& common_area, RunOutcome& outcome,
                         const Text<4>& card_group)
    : common_area_(common_area), outcome_(outcome) {
  const auto digits_of = [](std::string_view code) { return file_name_digits(Digits<4>{code}); };
  const Text<38> stem = Text<38>::joined(
      {common_area.data_drive, TEMPORARY_FOLDER, digits_of(common_area.company_code),
       digits_of(card_group), file_name_digits(common_area.station_number)});
  temporary_name_ = TemporaryFileName::joined({stem, ".txt"});
  waiting_name_ = WaitingFileName::joined({stem, "_Altas.Txt"});
}

bool ExportFiles::create_temporary_file() {
  // Set before the opening, so that remove_temporary_file() also clears up after an opening that
  // failed.
  temporary_file_is_this_runs_ = true;
  temporary_file_removed_ = false;
  return ok_else_fail(temporary_file_.open_output(temporary_name_), TEMPORARY_NOT_CREATED);
}

bool ExportFiles::add(const CardExportRecord& line) {
  return ok_else_fail(temporary_file_.write_as_one_line(line), TEMPORARY_NOT_WRITTEN);
}

// A failed close counts as a failed write, since buffered lines may reach the disk only then.
bool ExportFiles::close_temporary_file() {
  return ok_else_fail(temporary_file_.close(), TEMPORARY_NOT_WRITTEN);
}

// An absent file gives the default result. Otherwise the lines are counted against the header: a
// header that says 3 over 2 card lines makes the export PARTIAL, while a file that cannot be read
// to its end is UNKNOWN.
EarlierExport ExportFiles::find_earlier_export() {
  using enum EarlierExport::State;
  EarlierExport earlier;
  const FilePresence presence = text_file_presence(bytes_of(waiting_name_));
  if (presence == FilePresence::ABSENT) return earlier;
  LineSequentialFile file;
  const auto unknown = [&] {
    outcome_.fail(EXPORT_NOT_CREATED);
    outcome_.name_file(FILES_KEPT, waiting_name_.trimmed());
    earlier.state = UNKNOWN;
    return earlier;
  };
  if (presence == FilePresence::UNKNOWN || !file.open_input(waiting_name_).ok()) return unknown();
  // From here on the file counts as waiting, even if reading it fails below.
  export_is_waiting_ = true;

  CardExportHeaderRecord header;
  FileStatus read = file.read(header);
  // `read` keeps the status that ended the loop, be it from the header or from a card line. An
  // empty file ends at the header and so comes out as PARTIAL.
  for (CardExportRecord line; read.ok() && (read = file.read(line)).ok();) {
    earlier.card_numbers.push_back(line.card_number);
  }
  file.close();
  const bool whole = header.record_type == HEADER_LINE && !earlier.card_numbers.empty() &&
                     header.export_card_count.value() == std::ssize(earlier.card_numbers);
  if (!read.at_end()) return unknown();
  earlier.state = whole ? WHOLE : PARTIAL;
  // Kept for put_earlier_export_in_place(), which needs the final name, and the header too if the
  // number has to change.
  earlier_header_ = header;
  export_name_ = export_name_of(header);
  return earlier;
}

bool ExportFiles::remove_earlier_export() {
  if (remove_text_file(bytes_of(waiting_name_)).done) {
    // Cleared only after the removal has succeeded; until then the file still counts as waiting.
    export_is_waiting_ = false;
    return true;
  }
  outcome_.fail(EXPORT_NOT_CREATED);
  outcome_.name_file(FILES_KEPT, waiting_name_.trimmed());
  return false;
}

// An empty list means that there is no earlier file or that it has no lines; no value means that
// its lines could not be learned. It reads the name that create_temporary_file() opens for output,
// so it has to come first.
std::optional<std::vector<Text<16>>> ExportFiles::earlier_card_numbers() {
  std::vector<Text<16>> card_numbers;
  const FilePresence presence = text_file_presence(bytes_of(temporary_name_));
  if (presence == FilePresence::ABSENT) return card_numbers;

  if (presence == FilePresence::PRESENT) {
    LineSequentialFile file;
    FileStatus read = file.open_input(temporary_name_);
    for (CardExportRecord line; read.ok() && (read = file.read(line)).ok();) {
      card_numbers.push_back(line.card_number);
    }
    file.close();
    // Any other end, or a presence that could not be determined, falls through to the failure: a
    // partial list would pass for the full one.
    if (read.at_end()) return card_numbers;
  }
  outcome_.fail(TEMPORARY_NOT_READ);
  keep_earlier_temporary_file();
  return std::nullopt;
}

void ExportFiles::keep_earlier_temporary_file() {
  // The flag keeps the file from being named twice here, and also stops remove_temporary_file()
  // from deleting it.
  if (temporary_file_kept_) return;
  temporary_file_kept_ = true;
  outcome_.name_file(FILES_KEPT, temporary_name_.trimmed());
}

// `places` are line numbers in the temporary file, counted from 0 and ascending. That file must
// have been closed after writing, as it is opened again here for reading.
bool ExportFiles::write_export_file(CardExportHeaderRecord& header,
                                    const std::vector<std::size_t>& places) {
  if (!ok_else_fail(temporary_file_.open_input(temporary_name_), TEMPORARY_NOT_READ)) return false;

  LineSequentialFile export_file;
  // The free name is sought first because the search may raise the sequence number in `header`,
  // which copy_lines() then writes. The lines themselves go under the waiting name, so an
  // unfinished file does not appear under the final one.
  if (!take_free_export_name(header) || !export_file.open_output(waiting_name_).ok()) {
    outcome_.fail(EXPORT_NOT_CREATED);
    return false;
  }
  // Set before copying, so that discard_export() also removes a file that was cut short.
  export_is_waiting_ = true;
  // place_of() needs these to lead a line of the export back to its place in the temporary file.
  exported_lines_ = places;
  const bool copied = copy_lines(header, places, export_file);
  // The close comes first in the condition, so it is made and checked even when copying has
  // failed.
  return ok_else_fail(export_file.close(), EXPORT_NOT_CLOSED) && copied;
}

ExportFiles::Placement ExportFiles::put_export_in_place() {
  const Placement placement = place_from(waiting_name_);
  if (placement != Placement::PLACED) outcome_.fail(EXPORT_NOT_RENAMED);
  return placement;
}

ExportFiles::Placement ExportFiles::put_earlier_export_in_place() {
  Placement placement = place_from(waiting_name_);
  // A new number helps only where the export still waits and its final name is taken. Other
  // failures leave number and name as they are.
  if (placement == Placement::WAITING &&
      text_file_presence(bytes_of(export_name_)) == FilePresence::PRESENT) {
    placement = renumber_and_place();
  }
  if (placement != Placement::PLACED) outcome_.fail(EXPORT_NOT_RENAMED);
  return placement;
}

/// Another export of the day, of another group, has taken the number: the export takes the next
/// free one. Its copy with that number in its header takes the waiting export's place first, so
/// that no run ever finds two whole copies of it.
ExportFiles::Placement ExportFiles::renumber_and_place() {
  CardExportHeaderRecord header = earlier_header_;
  // The search starts after the number already taken: from 3 it tries 4, then 5 if 4 is taken too.
  ++header.export_sequence;
  LineSequentialFile earlier;
  LineSequentialFile copy;
  // The chain stops at the first step that fails. The copy is written under the temporary file's
  // name, so it replaces whatever that file held.
  bool copied = take_free_export_name(header) && earlier.open_input(waiting_name_).ok() &&
                copy.open_output(temporary_name_).ok() && copy.write_as_one_line(header).ok();
  CardExportRecord line;
  FileStatus read = earlier.read(line);  // its header
  while (copied && read.ok() && (read = earlier.read(line)).ok()) {
    copied = copy.write_as_one_line(line).ok();
  }
  earlier.close();
  // The copy is closed whatever happened before. Reaching the end of the source is required as
  // well, or a read error would pass a shortened copy as whole.
  copied = copy.close().ok() && copied && read.at_end();
  // The waiting export is removed only once its copy is complete. If either step fails, the copy
  // goes and the final name returns to the old number, in keeping with the header still in the
  // waiting file.
  if (!copied || !remove_text_file(bytes_of(waiting_name_)).done) {
    remove_file(bytes_of(temporary_name_));
    export_name_ = export_name_of(earlier_header_);
    return Placement::WAITING;
  }

  const Placement placement = place_from(WaitingFileName{temporary_name_});
  if (placement != Placement::WAITING) return placement;
  // It waits again under the waiting name, with its new number.
  if (rename_file(bytes_of(temporary_name_), bytes_of(waiting_name_)) == RESULT_SUCCESS) {
    return Placement::WAITING;
  }
  // The export could not be renamed back, so the later steps must look for it where it now is.
  waiting_name_ = temporary_name_;
  return Placement::UNKNOWN;
}

/// Only where the export is still under its working name may its marks be taken back: a renaming
/// that answered failure may have been made all the same.
ExportFiles::Placement ExportFiles::place_from(WaitingFileName working_name) {
  // With nothing waiting there is nothing left to rename, so a repeated call answers PLACED.
  if (!export_is_waiting_) return Placement::PLACED;
  FilePlacement placement{common_area_, export_name_, working_name};
  if (placement.put_in_place(FilePlacement::EarlierFile::KEPT) == FilePlacement::Outcome::PLACED) {
    export_is_waiting_ = false;
    return Placement::PLACED;
  }
  // After a reported failure the files themselves decide. Working name gone and final name there
  // means that the renaming was made; working name still there means WAITING; anything else stays
  // UNKNOWN.
  const FilePresence working = text_file_presence(bytes_of(working_name));
  if (working == FilePresence::ABSENT &&
      text_file_presence(bytes_of(export_name_)) == FilePresence::PRESENT) {
    export_is_waiting_ = false;
    return Placement::PLACED;
  }
  return working == FilePresence::PRESENT ? Placement::WAITING : Placement::UNKNOWN;
}

void ExportFiles::name_waiting_export() {
  outcome_.name_file(WHOLE_EXPORT_AT, waiting_name_.trimmed());
  outcome_.name_file(TO_BE_NAMED, export_name_.trimmed());
}

void ExportFiles::discard_export() {
  // Once the export is placed, or its file has been taken over by keep_lines_at(), this does
  // nothing.
  if (!export_is_waiting_) return;
  remove_incomplete_file(outcome_, bytes_of(waiting_name_));
  export_is_waiting_ = false;
}

void ExportFiles::keep_files_and_name_them() {
  temporary_file_.close();
  temporary_file_kept_ = true;
  // The first name follows ". Quedan: " and a second one a comma, so that both read as one list.
  std::string_view separator = FILES_KEPT;
  if (export_is_waiting_) {
    outcome_.name_file(separator, waiting_name_.trimmed());
    separator = ", ";
  }
  outcome_.name_file(separator, temporary_name_.trimmed());
}

// Saves the lines at `places`, which must ascend, in a file of their own, or else keeps the whole
// source file. It returns the places whose lines could not be found in the source.
std::vector<std::size_t> ExportFiles::keep_lines_at(const std::vector<std::size_t>& places) {
  temporary_file_.close();
  auto kept_name = free_kept_name();
  LineSequentialFile kept;
  const bool kept_is_open = kept_name && kept.open_output(*kept_name).ok();

  // Once the temporary file has gone, the waiting export holds the lines, after its header.
  const bool from_export = temporary_file_removed_;
  WaitingFileName source = from_export ? waiting_name_ : WaitingFileName{temporary_name_};
  const LinesRead read = copy_lines_at(source, from_export, places, kept_is_open ? &kept : nullptr);
  const bool kept_is_whole = kept.close().ok() && kept_is_open && read.kept_whole;

  // The temporary file must go once its lines are copied, or they would remain in two files; if it
  // cannot be removed, it is the one kept. A waiting export stays for the caller, still flagged as
  // waiting.
  if (kept_is_whole && (from_export || remove_text_file(bytes_of(source)).done)) {
    kept_lines_name_ = *kept_name;
  } else {
    if (kept_is_open) {
      // An opened but unwanted copy is noted here and removed later by
      // remove_unfinished_kept_file().
      unfinished_kept_name_ = *kept_name;
    } else if (kept_name) {
      remove_file(bytes_of(*kept_name));
    }
    keep_aside(source);
    // Without this, discard_export() could delete the file that now holds the lines.
    if (from_export) export_is_waiting_ = false;  // it holds the lines now
  }

  std::vector<std::size_t> not_held;
  std::ranges::copy_if(places, std::back_inserter(not_held), [&](std::size_t place) {
    // Places beyond the last line read are not held. With places 2, 5 and 9 and six lines read
    // from the temporary file, the last line is 5, so 9 is returned. The test for zero comes first
    // because `count - 1` would wrap round.
    return read.count == 0 || place > place_of(read.count - 1, from_export);
  });
  // If at least one line is held, remove_temporary_file() must leave the file alone.
  temporary_file_kept_ = not_held.size() < places.size();
  return not_held;
}

/// Reads the source to its end whatever befalls the kept file, so that its lines are known either
/// way.
ExportFiles::LinesRead ExportFiles::copy_lines_at(WaitingFileName source, bool from_export,
                                                  const std::vector<std::size_t>& places,
                                                  LineSequentialFile* kept) {
  bool written = kept != nullptr;
  LinesRead lines;
  LineSequentialFile file;
  FileStatus read = file.open_input(source);
  // The header is skipped so that count 0 stands for the first card line, as place_of() expects.
  if (from_export && read.ok()) {
    CardExportHeaderRecord header;
    read = file.read(header);
  }
  for (CardExportRecord line; read.ok() && (read = file.read(line)).ok(); ++lines.count) {
    // The search relies on `places` being sorted. After a failed write nothing more is written,
    // but the counting goes on.
    if (written && std::ranges::binary_search(places, place_of(lines.count, from_export))) {
      written = kept->write_as_one_line(line).ok();
    }
  }
  file.close();
  lines.kept_whole = written && read.at_end();
  return lines;
}

/// Where the lines cannot be had in a file of their own, their file stays as it is, under a name
/// that no run of the export on this station writes over.
void ExportFiles::keep_aside(WaitingFileName source) {
  const auto aside = free_kept_name();
  WaitingFileName aside_name;
  if (aside) aside_name = *aside;
  // Without a free name, or if the renaming fails, the lines stay under the source's own name, and
  // that is the name recorded.
  const bool moved = aside && rename_file(bytes_of(source), bytes_of(aside_name)) == RESULT_SUCCESS;
  kept_lines_name_ = moved ? aside_name : source;
}

std::size_t ExportFiles::place_of(std::size_t line, bool from_export) const {
  if (!from_export) return line;
  return line < exported_lines_.size() ? exported_lines_[line] : SIZE_MAX;
}

bool ExportFiles::remove_gathered_lines() {
  temporary_file_.close();
  // From now on keep_lines_at() takes the lines from the waiting export, so the export has to be
  // complete before this is called.
  temporary_file_removed_ = remove_text_file(bytes_of(temporary_name_)).done;
  return temporary_file_removed_;
}

void ExportFiles::remove_unfinished_kept_file() {
  if (unfinished_kept_name_) remove_incomplete_file(outcome_, bytes_of(*unfinished_kept_name_));
  // Forgotten afterwards, so a second call does nothing.
  unfinished_kept_name_.reset();
}

void ExportFiles::remove_temporary_file() {
  temporary_file_.close();
  // Deletes just what this run made: not an earlier run's file, not one kept for its lines, and
  // not one already gone.
  if (temporary_file_is_this_runs_ && !temporary_file_kept_ && !temporary_file_removed_) {
    remove_file(bytes_of(temporary_name_));
  }
}

/// Under the user's number and the time, which the next run of the station leaves alone.
std::optional<ExportFiles::TemporaryFileName> ExportFiles::free_kept_name() const {
  const auto name_at = [this](const Time& time) {
    return TemporaryFileName::joined({common_area_.data_drive, TEMPORARY_FOLDER,
                                      file_name_digits(common_area_.user_number), time, ".txt"});
  };
  return free_file_name(now().time, name_at);
}

ExportFiles::ExportFileName ExportFiles::export_name_of(
    const CardExportHeaderRecord& header) const {
  return ExportFileName::joined({common_area_.data_drive, EXPORT_FOLDER, header.export_date, "_",
                                 header.export_sequence, "_Altas.Txt"});
}

/// The name holds neither company nor group, so other exports of the day may have taken it.
bool ExportFiles::take_free_export_name(CardExportHeaderRecord& header) {
  // The search ends when the number has come round to the first one tried. On success `header`
  // holds the number of the free name.
  const Digits<4> first_tried = header.export_sequence;
  do {
    export_name_ = export_name_of(header);
    if (!file_exists(bytes_of(export_name_))) return true;
  } while (++header.export_sequence != first_tried);
  return false;
}

bool ExportFiles::copy_lines(const CardExportHeaderRecord& header,
                             const std::vector<std::size_t>& places,
                             LineSequentialFile& export_file) {
  if (!ok_else_fail(export_file.write_as_one_line(header), HEADER_NOT_WRITTEN)) return false;
  std::size_t lines_read = 0;
  for (const std::size_t place : places) {
    CardExportRecord line;
    do {
      if (!ok_else_fail(temporary_file_.read(line), TEMPORARY_NOT_READ)) return false;
    } while (lines_read++ < place);
    if (!ok_else_fail(export_file.write_as_one_line(line), CARD_NOT_WRITTEN)) return false;
  }
  return true;
}

bool ExportFiles::ok_else_fail(const FileStatus& status, std::string_view failure) {
  // The failure is recorded here, so callers need only stop or pass on the false.
  if (!status.ok()) outcome_.fail(failure);
  return status.ok();
}

}  // namespace treasury
