// Names, writes and removes the files of a new-card export.
#include "programa/card_export/export_files.h"

#include <algorithm>
#include <iterator>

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
constexpr std::string_view WHOLE_EXPORT_AT = ". Exportaci\xF3n completa en: ";
constexpr std::string_view TO_BE_NAMED = ", que debe llamarse: ";

constexpr std::string_view EXPORT_FOLDER = R"(:\keld\exportar\)";
constexpr std::string_view TEMPORARY_FOLDER = R"(:\keld\tarvendo\temp\)";

}  // namespace

bool ExportFiles::create_temporary_file() {
  const auto name = free_temporary_name();
  if (!name) {
    outcome_.fail(TEMPORARY_NOT_CREATED);
    return false;
  }
  temporary_name_ = *name;
  return ok_else_fail(temporary_file_.open_output(temporary_name_), TEMPORARY_NOT_CREATED);
}

bool ExportFiles::add(const CardExportRecord& line) {
  return ok_else_fail(temporary_file_.write_as_one_line(line), TEMPORARY_NOT_WRITTEN);
}

bool ExportFiles::close_temporary_file() {
  return ok_else_fail(temporary_file_.close(), TEMPORARY_NOT_WRITTEN);
}

bool ExportFiles::write_export_file(CardExportHeaderRecord& header) {
  if (!ok_else_fail(temporary_file_.open_input(temporary_name_), TEMPORARY_NOT_READ)) return false;

  LineSequentialFile export_file;
  const bool named = take_free_export_names(header);
  if (!named || !export_file.open_output(waiting_name_).ok()) {
    outcome_.fail(EXPORT_NOT_CREATED);
    waiting_name_ = {};
    return false;
  }
  const bool copied = copy_lines(header, export_file);
  if (ok_else_fail(export_file.close(), EXPORT_NOT_CLOSED) && copied) return true;

  discard_export();
  return false;
}

void ExportFiles::put_export_in_place() {
  if (waiting_name_.is_blank()) return;
  if (rename_file(bytes_of(waiting_name_), bytes_of(export_name_)) == RESULT_SUCCESS) return;
  outcome_.fail(EXPORT_NOT_RENAMED);
  outcome_.name_file(WHOLE_EXPORT_AT, waiting_name_.trimmed());
  outcome_.name_file(TO_BE_NAMED, export_name_.trimmed());
}

void ExportFiles::discard_export() {
  if (waiting_name_.is_blank()) return;
  remove_incomplete_file(outcome_, bytes_of(waiting_name_));
  waiting_name_ = {};
}

std::vector<std::size_t> ExportFiles::keep_lines_at(const std::vector<std::size_t>& places) {
  temporary_file_.close();
  auto kept_name = free_temporary_name();
  LineSequentialFile kept;
  const bool kept_is_open = kept_name && kept.open_output(*kept_name).ok();

  // The temporary file is read to its end whatever befalls the kept one, so that its lines are
  // known either way.
  bool kept_is_whole = kept_is_open;
  std::size_t lines_read = 0;
  FileStatus read = temporary_file_.open_input(temporary_name_);
  for (CardExportRecord line; read.ok() && (read = temporary_file_.read(line)).ok(); ++lines_read) {
    if (kept_is_whole && std::ranges::binary_search(places, lines_read)) {
      kept_is_whole = kept.write_as_one_line(line).ok();
    }
  }
  temporary_file_.close();
  kept_is_whole = kept.close().ok() && kept_is_whole && read.at_end();

  if (kept_is_whole && remove_file(bytes_of(temporary_name_)) == RESULT_SUCCESS) {
    temporary_name_ = *kept_name;
  } else if (kept_is_open) {
    unfinished_kept_name_ = *kept_name;
  } else if (kept_name) {
    remove_file(bytes_of(*kept_name));
  }

  std::vector<std::size_t> not_held;
  std::ranges::copy_if(places, std::back_inserter(not_held),
                       [&](std::size_t place) { return place >= lines_read; });
  return not_held;
}

void ExportFiles::remove_unfinished_kept_file() {
  if (unfinished_kept_name_) remove_incomplete_file(outcome_, bytes_of(*unfinished_kept_name_));
  unfinished_kept_name_.reset();
}

void ExportFiles::remove_temporary_file() {
  temporary_file_.close();
  if (!temporary_name_.is_blank()) remove_file(bytes_of(temporary_name_));
}

std::optional<ExportFiles::TemporaryFileName> ExportFiles::free_temporary_name() const {
  const auto name_at = [this](const Time& time) {
    return TemporaryFileName::joined({common_area_.data_drive, TEMPORARY_FOLDER,
                                      file_name_digits(common_area_.user_number), time, ".txt"});
  };
  return free_file_name(now().time, name_at);
}

/// The name holds neither company nor group, so other exports of the day may have taken it; and
/// under the waiting name there may be an export that a run left whole, which must not be lost.
bool ExportFiles::take_free_export_names(CardExportHeaderRecord& header) {
  const Digits<4> first_tried = header.export_sequence;
  do {
    const auto name_in = [&](std::string_view folder) {
      return ExportFileName::joined({common_area_.data_drive, folder, header.export_date, "_",
                                     header.export_sequence, "_Altas.Txt"});
    };
    export_name_ = name_in(EXPORT_FOLDER);
    waiting_name_ = name_in(TEMPORARY_FOLDER);
    if (!file_exists(bytes_of(export_name_)) && !file_exists(bytes_of(waiting_name_))) return true;
  } while (++header.export_sequence != first_tried);
  return false;
}

bool ExportFiles::copy_lines(const CardExportHeaderRecord& header,
                             LineSequentialFile& export_file) {
  if (!ok_else_fail(export_file.write_as_one_line(header), HEADER_NOT_WRITTEN)) return false;
  for (auto left = header.export_card_count.value(); left > 0; --left) {
    CardExportRecord line;
    if (!ok_else_fail(temporary_file_.read(line), TEMPORARY_NOT_READ) ||
        !ok_else_fail(export_file.write_as_one_line(line), CARD_NOT_WRITTEN)) {
      return false;
    }
  }
  return true;
}

bool ExportFiles::ok_else_fail(const FileStatus& status, std::string_view failure) {
  if (!status.ok()) outcome_.fail(failure);
  return status.ok();
}

}  // namespace treasury
