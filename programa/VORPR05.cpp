// VORPR05: prints a credit note from its layout model, whole or not at all. The caller's print
// request is filled in place.
#include "COPYS/editing/dates.h"
#include "COPYS/frame/program.h"
#include "COPYS/layout_model/model_file.h"
#include "COPYS/layout_model/placeholders.h"
#include "platform/printing.h"
#include "platform/suite.h"
#include "programa/credit_note/addressee.h"

namespace treasury {
namespace {

// Fills the placeholders of a layout model with one credit note's data and sends the lines to the
// print service. Control runs from the checks on the note, through finding and opening the model,
// to composing; printing starts once every line is composed, so a failure noted in `outcome_` by
// then stops the run before its first line. A `CreditNote` is built for each run and refers to the
// caller's note and common area, while the program object keeps its request items between runs.
constexpr std::size_t LINE_WIDTH = 202;   // of the model's records too
constexpr std::size_t MODEL_WIDTH = 200;  // what counts of a record
constexpr Picture NOTE_AMOUNT{"ZZ,ZZZ,ZZZ.ZZ"};
constexpr std::string_view MODEL_MISSING_MESSAGE = "000010257";

class CreditNote {
 public:
  CreditNote(CommonArea& common_area, const CreditNoteData& note, const Text<3>& currency_code)
      : common_area_(common_area),
        note_(note),
        currency_code_(currency_code),
        addressee_(find_addressee(common_area, note)) {}

  // The amounts and the date are checked first because `placeholders()` later takes their values
  // without testing them again.
  void print_from(const ModelName& model_name, PrintRequest& request) {
    if (!note_.note_subtotal.is_valid() || !note_.note_tax.is_valid()) {
      // Names one field only: with both amounts bad the message says "subtotal", and "impuesto"
      // appears only when the subtotal is valid.
      const std::string_view field = note_.note_subtotal.is_valid() ? "impuesto" : "subtotal";
      outcome_.fail(Text<200>::joined({"El ", field, " de la nota no es un n\xFAmero"}));
      return;
    }
    if (!note_.note_date.is_date()) {
      outcome_.fail("La fecha de la nota no es v\xE1lida");
      return;
    }
    auto path = Text<44>::joined({common_area_.data_drive, R"(:\KELD\MODELOS\)", model_name});
    switch (model_presence(model_name, bytes_of(path))) {
      case FilePresence::PRESENT:
        break;
      case FilePresence::ABSENT:
        // An absent model is told by a message and does not pass through `outcome_`, unlike one
        // whose presence cannot be established.
        show_message(common_area_, MODEL_MISSING_MESSAGE);
        return;
      case FilePresence::UNKNOWN:
        outcome_.fail("No se pudo saber si existe el modelo de la nota");
        return;
    }
    LineSequentialFile model;
    if (const FileStatus status = model.open_input(path); !status.ok()) {
      outcome_.fail(
          Text<52>::joined({Text<50>{"Error al abrir variables para notas"}, status.code}));
      return;
    }
    // Set once the model is open, so the returns above leave the common area's number as it was.
    common_area_.print_user_number = common_area_.user_number;

    // `read_model` notes its failures in the same `outcome_` as `compose`, so the one test below
    // covers both reading and filling.
    const std::vector<DocumentLine> lines = compose(read_model(model, LINE_WIDTH, outcome_));
    if (outcome_.failed()) return;
    for (const DocumentLine& line : lines) print_line(line, request);
    // Only the function changes here; the other fields stay as the last printed line left them.
    request.print_function = PRINT_END_OF_JOB;
    print(common_area_, request);
  }

 private:
  // The total is worked out here from subtotal and tax, as the note's own total is not consulted:
  // 1,000.00 and 160.00 give 1,160.00, in figures and in words alike.
  std::vector<Placeholder> placeholders() const {
    const Cents subtotal = note_.note_subtotal.value();
    const Cents tax = note_.note_tax.value();
    return {
        {"{FECHA}", as_text(day_month_year(note_.note_date))},
        {"{GRUPO}", as_text(note_.note_group)},
        {"{CLIENT}", as_text(note_.note_client_code)},
        {"{NOMBRECLIENTE}", as_text(addressee_.name)},
        {"{DOMICILIO}", as_text(addressee_.address)},
        {"{CHEQUE}", as_text(note_.note_check_number)},
        {"{CONCEPTO}", as_text(note_.note_concept)},
        {"{CA}", as_text(Text<4>{"   1"})},
        {"{SUBNUMERO}", as_figures(NOTE_AMOUNT, subtotal)},
        {"{TOTNUMERO}", as_figures(NOTE_AMOUNT, subtotal + tax)},
        {"{SUBLETRAS}", as_words(subtotal)},
        {"{TOTLETRAS}", as_words(subtotal + tax)},
        {"{IMPUESTO}", as_figures(NOTE_AMOUNT, tax)},
    };
  }

  // The filling captures `this`, so it must not outlive the note. It returns the size of the whole
  // words field, not the length of the text in it.
  Placeholder::Filling as_words(Cents amount) const {
    return [this, amount](DocumentLine& line, std::size_t column) {
      const Text<100> words = amount_in_words(common_area_, amount, currency_code_);
      line.put_words(column, words);
      return sizeof words;
    };
  }

  std::vector<DocumentLine> compose(const std::vector<std::string>& model) {
    const std::vector<Placeholder> table = placeholders();
    std::vector<DocumentLine> lines;
    for (const std::string_view record : model) {
      // Cuts the record to 200 characters in a line of 202; a shorter record goes in as it is.
      DocumentLine& line = lines.emplace_back(LINE_WIDTH, record.substr(0, MODEL_WIDTH));
      fill_placeholders(line, table);
      // A defect does not stop the loop: the remaining lines are still composed, and the caller
      // drops them all.
      if (!line.defect().empty()) outcome_.fail(line.defect());
    }
    return lines;
  }

  void print_line(const DocumentLine& line, PrintRequest& request) {
    request.document_title = "Notas de Credito";
    request.line_text = line.text();
    // The line break has a fixed place beyond the 202 columns of text, which is why `line_length`
    // below states the whole field.
    request.line_text.put(241, "\r\n");
    request.print_function = PRINT_MODEL_LINE;
    request.line_length = sizeof request.line_text;
    request.request_flag_2 = "N";
    request.request_code_2 = "00";
    request.request_flag_3 = "1";
    print(common_area_, request);
  }

  CommonArea& common_area_;
  const CreditNoteData& note_;
  Text<3> currency_code_;
  // Looked up in the constructor, so before `print_from` has checked anything.
  Addressee addressee_;
  // Declared after `common_area_`, which its initialiser uses.
  RunOutcome outcome_{common_area_};
};

class CreditNoteProgram {
 public:
  void run(CommonArea& common_area, const CreditNoteModelHolder& model,
           const CreditNoteCurrency& currency, const CreditNoteData& note, PrintRequest& request) {
    audited_run(common_area, {.audit_name = "Vorpr05", .program_id = "VORPR05"}, request_items_,
                [&] {
                  CreditNote credit_note{common_area, note, currency.currency_code};
                  credit_note.print_from(model.layout_model_name, request);
                });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPR05, treasury::CreditNoteProgram, 5)
