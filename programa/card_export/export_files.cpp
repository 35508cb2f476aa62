// Names, writes and removes the files of a new-card export.
#include "programa/card_export/export_files.h"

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
  auto name = free_export_name(header);
  if (!name || !export_file.open_output(*name).ok()) {
    outcome_.fail(EXPORT_NOT_CREATED);
    return false;
  }
  const bool copied = copy_lines(header, export_file);
  if (ok_else_fail(export_file.close(), EXPORT_NOT_CLOSED) && copied) return true;

  remove_incomplete_file(outcome_, bytes_of(*name));
  return false;
}

void ExportFiles::keep_lines_of(std::vector<Text<16>> card_numbers) {
  // The lines hold the numbers as they were written, with their line breaks blanked.
  for (Text<16>& card_number : card_numbers) blank_line_breaks(card_number);
  std::ranges::sort(card_numbers);
  temporary_file_.close();
  auto kept_name = free_temporary_name();
  if (!kept_name) return;

  LineSequentialFile kept;
  const bool copied = temporary_file_.open_input(temporary_name_).ok() &&
                      kept.open_output(*kept_name).ok() && copy_lines_of(card_numbers, kept);
  temporary_file_.close();
  if (kept.close().ok() && copied && remove_file(bytes_of(temporary_name_)) == RESULT_SUCCESS) {
    temporary_name_ = *kept_name;
  } else {
    remove_file(bytes_of(*kept_name));
  }
}

void ExportFiles::remove_temporary_file() {
  temporary_file_.close();
  if (!temporary_name_.is_blank()) remove_file(bytes_of(temporary_name_));
}

std::optional<ExportFiles::TemporaryFileName> ExportFiles::free_temporary_name() const {
  const auto name_at = [this](const Time& time) {
    return TemporaryFileName::joined({common_area_.data_drive, R"(:\keld\tarvendo\temp\)",
                                      file_name_digits(common_area_.user_number), time, ".txt"});
  };
  return free_file_name(now().time, name_at);
}

/// The name holds neither company nor group, so other exports of the day may have taken it.
std::optional<ExportFiles::ExportFileName> ExportFiles::free_export_name(
    CardExportHeaderRecord& header) const {
  const Digits<4> first_tried = header.export_sequence;
  do {
    auto name =
        ExportFileName::joined({common_area_.data_drive, R"(:\keld\exportar\)", header.export_date,
                                "_", header.export_sequence, "_Altas.Txt"});
    if (!file_exists(bytes_of(name))) return name;
  } while (++header.export_sequence != first_tried);
  return std::nullopt;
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

/// True when the temporary file has been read to its end and every line of the cards written.
bool ExportFiles::copy_lines_of(const std::vector<Text<16>>& sorted_card_numbers,
                                LineSequentialFile& kept) {
  CardExportRecord line;
  FileStatus read;
  while ((read = temporary_file_.read(line)).ok()) {
    const bool is_kept = std::ranges::binary_search(sorted_card_numbers, line.card_number);
    if (is_kept && !kept.write_as_one_line(line).ok()) return false;
  }
  return read.at_end();
}

bool ExportFiles::ok_else_fail(const FileStatus& status, std::string_view failure) {
  if (!status.ok()) outcome_.fail(failure);
  return status.ok();
}

}  // namespace treasury
