// VORPT19A: frames the lines of a card file with the caller's header, detail and trailer lines.
// They all pass through a keyed work file, so the output is not touched until the whole input has
// been read; the output is then written under its working name, and takes its own name only when
// it holds every line of the work file.
#include <cstdint>

#include "COPYS/frame/file_placement.h"
#include "COPYS/frame/free_file_name.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "platform/clock.h"
#include "platform/file_handler.h"
#include "platform/record_manager.h"
#include "platform/suite.h"
#include "records/card_work_record.h"

namespace treasury {
namespace {

using InputFileName = Text<42>;
using OutputFileName = Text<45>;

/// The rest of an input line does not reach the output.
constexpr std::size_t CARD_TEXT_LENGTH = 267;
constexpr int WORK_FILE_PAGE_SIZE = 1024;

constexpr std::string_view INPUT_NOT_READ = "No se ha podido leer archivo de tarjetas";
constexpr std::string_view OUTPUT_NOT_CREATED = "No se ha podido crear archivo de salida";
constexpr std::string_view OUTPUT_NOT_WRITTEN = "Error al grabar archivo de salida";
constexpr std::string_view OUTPUT_NOT_REPLACED = "No se ha podido reemplazar archivo de salida";
constexpr std::string_view WHOLE_OUTPUT_AT = ". Archivo completo: ";
constexpr std::string_view EARLIER_FILE_AT = ". Archivo anterior: ";

/// One run. A step that answers false has told the caller why.
class Transformation {
 public:
  explicit Transformation(CommonArea& common_area)
      : common_area_(common_area),
        outcome_(common_area),
        work_file_name_(
            Text<45>::joined({common_area.data_drive, R"(:\keld\tarvendo\)",
                              file_name_digits(common_area.user_number), now().time, ".dat"})) {}

  void run(std::string_view header, std::string_view detail, std::string_view trailer,
           InputFileName input_name, const OutputFileName& output_name) {
    // The output may be named as the input, so a file of its name may be the input's only copy.
    FilePlacement output{common_area_, output_name, FilePlacement::EarlierFile::INPUT};
    if (recovers_earlier_run(output) && create_work_file() && open_work_file() && append(header) &&
        append(detail) && append_cards(input_name) && append(trailer)) {
      write_output(output);
    }
    work_file_.close(common_area_, bytes_of(work_file_name_), bytes_of(record_));
    remove_file(bytes_of(work_file_name_));
  }

 private:
  bool create_work_file() {
    const KeyDefinition sequence_key{UNIQUE, {{1, sizeof record_.card_sort_sequence}}};
    const Status status = create_keyed_file(common_area_, bytes_of(work_file_name_),
                                            {.keys = {sequence_key}, .fill = ' '}, sizeof record_,
                                            WORK_FILE_PAGE_SIZE, CREATE_REPLACING);
    if (status != BTR_STATUS_SUCCESS) fail_work_file("CREATE", status);
    return status == BTR_STATUS_SUCCESS;
  }

  bool open_work_file() {
    const Status status =
        work_file_.open(common_area_, bytes_of(work_file_name_), OPEN_MODE_ACCELERATED,
                        bytes_of(common_area_.btrieve_owner_name), sizeof record_);
    return ok_else_report_and_fail("OPEN", BTR_OPEN, status);
  }

  bool append(std::string_view line) {
    ++record_.card_sort_sequence;
    record_.line = line;
    return ok_else_report_and_fail("INSERT", BTR_INSERT,
                                   work_file_.request(common_area_, BTR_INSERT, record_));
  }

  /// A run of the same output cut short may have left its earlier file aside, and that file may
  /// be the input: it comes back first. Where it cannot, or where another file has taken the name
  /// before the output made from it did, the run does not begin, and both stay; so does a whole
  /// output under the working name, which the message names too. Otherwise the working file of
  /// such a run goes; one that stays is replaced when the output is opened.
  bool recovers_earlier_run(FilePlacement& output) {
    if (output.settle_aside_file()) {
      output.discard();
      return true;
    }
    outcome_.fail(OUTPUT_NOT_CREATED);
    outcome_.name_file(EARLIER_FILE_AT, output.aside_name().trimmed());
    if (file_exists(bytes_of(output.working_name()))) {
      outcome_.name_file(WHOLE_OUTPUT_AT, output.working_name().trimmed());
    }
    return false;
  }

  /// An input that is not there has no cards, and that is no failure; nor is a blank name, which
  /// names no file. One that is there, or may be, and cannot be opened fails the run.
  bool append_cards(InputFileName& name) {
    LineSequentialFile input;
    FileStatus status = input.open_input(name);
    if (!status.ok() &&
        (name.is_blank() || text_file_presence(bytes_of(name)) == FilePresence::ABSENT)) {
      return true;
    }

    while (status.ok()) {
      CardLine line;
      status = input.read(line);
      if (status.ok() && !append(line.part(1, CARD_TEXT_LENGTH))) return false;
    }
    if (!status.at_end()) outcome_.fail(INPUT_NOT_READ);
    return status.at_end();
  }

  /// Comes after every other step has succeeded. The output may have the input's name, and a file
  /// of that name stays as it was until the output is whole; what fails of the output is removed.
  void write_output(FilePlacement& output) {
    LineSequentialFile file;
    if (!output.is_usable() || !file.open_output(output.working_name()).ok()) {
      outcome_.fail(OUTPUT_NOT_CREATED);
      if (output.is_usable()) remove_incomplete_file(outcome_, bytes_of(output.working_name()));
      return;
    }
    write_lines(file);
    if (!file.close().ok()) outcome_.fail(OUTPUT_NOT_WRITTEN);
    if (outcome_.failed()) return remove_incomplete_file(outcome_, bytes_of(output.working_name()));
    put_in_place(output);
  }

  /// Should the output not take its name, it stays whole under its working name, and the message
  /// gives that name; only where the earlier file cannot come back either is the name left
  /// without a file, and the message gives the earlier file's name too.
  void put_in_place(FilePlacement& output) {
    const FilePlacement::Outcome placed = output.put_in_place();
    if (placed == FilePlacement::Outcome::PLACED) return;
    outcome_.fail(OUTPUT_NOT_REPLACED);
    outcome_.name_file(WHOLE_OUTPUT_AT, output.working_name().trimmed());
    if (placed == FilePlacement::Outcome::EARLIER_FILE_ASIDE) {
      outcome_.name_file(EARLIER_FILE_AT, output.aside_name().trimmed());
    }
  }

  /// The work file's lines in key order, until the end or a failure. The counter holds the number
  /// of lines put into the work file, and an end of file that comes before the last of them is a
  /// failed read: the output would lack lines.
  void write_lines(LineSequentialFile& output) {
    const std::int64_t lines_in_work_file = record_.card_sort_sequence.value();
    std::int64_t lines_written = 0;
    record_.card_sort_sequence = 0;
    for (Operation read = BTR_GET_GREATER_OR_EQUAL;; read = BTR_GET_NEXT) {
      const Status status = work_file_.request(common_area_, read, record_);
      if (status == BTR_STATUS_END_OF_FILE && lines_written == lines_in_work_file) return;
      if (!ok_else_report_and_fail("GET", read, status)) return;
      if (!output.write(text_of(CardOutputRecord{record_.line})).ok()) {
        return outcome_.fail(OUTPUT_NOT_WRITTEN);
      }
      ++lines_written;
    }
  }

  /// Reports a failure of the work file, and fails the run.
  bool ok_else_report_and_fail(std::string_view operation_name, Operation operation,
                               Status status) {
    if (status == BTR_STATUS_SUCCESS) return true;
    report_error_and_cancel(common_area_, "TRABAJO", operation, status);
    fail_work_file(operation_name, status);
    return false;
  }

  void fail_work_file(std::string_view operation_name, Status status) {
    outcome_.fail(
        Text<79>::joined({"ERROR EN OPERACION ", Text<33>::joined({operation_name, " - TRABAJO"}),
                          " CODIGO DE RETORNO = ", Digits<6>{status}}));
  }

  CommonArea& common_area_;
  RunOutcome outcome_;
  Text<45> work_file_name_;
  KeyedFile work_file_;
  CardWorkRecord record_;
};

class CardFileTransformation {
 public:
  void run(CommonArea& common_area, const Text<84>& card_header_data,
           const Text<51>& card_detail_data, const Text<52>& card_trailer_data,
           const InputFileName& card_input_file_name, const OutputFileName& card_output_file_name) {
    audited_run(common_area, {.audit_name = "Vorpt19a"}, request_items_, [&] {
      Transformation{common_area}.run(card_header_data, card_detail_data, card_trailer_data,
                                      card_input_file_name, card_output_file_name);
    });
  }

 private:
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT19A, treasury::CardFileTransformation, 6)
