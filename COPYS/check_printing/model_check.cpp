// The check's model, its thirteen placeholders and their values.
#include "COPYS/check_printing/model_check.h"

#include <array>

#include "COPYS/check_printing/loan_entries.h"
#include "COPYS/check_printing/voucher.h"
#include "COPYS/frame/range_error.h"
#include "COPYS/layout_model/model_file.h"
#include "COPYS/layout_model/placeholders.h"
#include "COPYS/look_up/look_up.h"
#include "platform/printing.h"

namespace treasury {
namespace {

constexpr std::array<Text<10>, 12> MONTH_NAMES{"  ENERO",    " FEBRERO", "  MARZO",   "  ABRIL",
                                               "  MAYO",     "  JUNIO",  "  JULIO",   " AGOSTO",
                                               "SEPTIEMBRE", " OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

/// As `print_option_code`: the words do not name the national currency.
constexpr std::string_view NATIONAL_CURRENCY_UNNAMED = "01";

/// An account that is not found names no model. Nothing when the account cannot be read: which
/// form the check takes is then not known.
std::optional<Text<42>> model_name_of_account(CheckRun& run) {
  BankAccountRecord account = bank_account_preset(account_of(run.check));
  const Status status = FileModule<BankAccountFile>{run.common_area}.get_equal(account);
  if (status == BTR_STATUS_SUCCESS) return account.layout_model_name;
  if (status == BTR_STATUS_KEY_NOT_FOUND) return Text<42>{};
  run.outcome.fail("Error al leer la cuenta bancaria del cheque");
  return std::nullopt;
}

Text<42> model_path(const CommonArea& common_area, const ModelName& name) {
  return Text<42>::joined({common_area.drive_or_default(), R"(:\keld\modelos\)", name});
}

Text<20> currency_name_for_words(CheckRun& run) {
  if (!run.style.words_name_the_currency) return {};
  if (run.check.currency_code == NATIONAL_CURRENCY) {
    if (run.common_area.print_option_code == NATIONAL_CURRENCY_UNNAMED) return {};
    return run.common_area.national_currency_name;
  }
  const auto currency = currency_preset(run.check.company_code, run.check.currency_code, "");
  return look_up<CurrencyFile>(run.common_area, currency).currency_name;
}

/// The name goes into the blanks that another blank follows, and so right behind the last word.
/// Whether it went in whole.
bool merge_currency_name(Text<100>& words, std::string_view name) {
  name = without_trailing_blanks(name);
  for (std::size_t position = 1; position <= sizeof words && !name.empty(); ++position) {
    if (!Text<2>{words.part(position, 2)}.is_blank()) continue;
    words.put(position, name.substr(0, 1));
    name.remove_prefix(1);
  }
  return name.empty();
}

struct AmountInWords {
  Text<100> text;  ///< Blank when there are none: a currency's name alone is no amount.
  bool names_currency_whole = true;
};

AmountInWords words_of(CheckRun& run) {
  const Text<20> currency_name = currency_name_for_words(run);
  AmountInWords words{
      amount_in_words(run.common_area, run.check.check_amount.value(), run.check.currency_code)};
  if (!words.text.is_blank()) {
    words.names_currency_whole = merge_currency_name(words.text, currency_name);
  }
  return words;
}

/// A month that does not exist fails the run, and so does any other date that is no day of the
/// calendar: its year and day would print as they stand.
Text<10> month_name_of(CheckRun& run) {
  const Date& date = run.check.movement_date;
  const std::string_view number = run.check.document_number.trimmed();
  const Digits<2> month = date.month();
  if (!month.is_numeric() || month < "01" || month > "12") {
    run.outcome.fail(
        Text<200>::joined({"El mes de la fecha del cheque ", number, " no es v\xE1lido"}));
    return {};
  }
  if (!date.is_date()) {
    run.outcome.fail(Text<200>::joined({"La fecha del cheque ", number, " no es v\xE1lida"}));
  }
  return TABLE_ENTRY(MONTH_NAMES, month.value(), run.style.source_unit);
}

class ModelCheck {
 public:
  explicit ModelCheck(CheckRun& run)
      : run_(run), borrower_(find_borrower(run)), words_(words_of(run)) {}

  CheckLines compose(const std::vector<std::string>& model) {
    const std::vector<Placeholder> table = placeholders();
    for (const std::string& record : model) {
      if (run_.outcome.failed()) break;
      DocumentLine line{run_.style.line_width(), record};
      line_is_printed_ = true;
      fill_placeholders(line, table);
      if (line_is_printed_) add_line(run_, lines_, LineKind::MODEL, line);
    }
    return std::move(lines_);
  }

 private:
  std::vector<Placeholder> placeholders() {
    const CheckDataRecord& check = run_.check;
    return {
        {"{IMPORTE   }", std::bind_front(&ModelCheck::fill_words, this)},
        {"{NOMBRECLIENTE}", as_text(borrower_.client_name)},
        {"{NUMEROPRESTAMO}", as_text(borrower_.loan_number)},
        {"{TOTALES}", std::bind_front(&ModelCheck::fill_totals, this)},
        {"{OFICINA}", as_text(borrower_.office_name)},
        {"{MONTO}", as_figures(CHECK_AMOUNT, check.check_amount.value())},
        {"{NOMBRE}", as_text(Text<68>{check.payee_name})},
        {"{NOMBRE50}", as_text(check.payee_name)},
        {"{MES     }", as_text(month_name_of(run_))},
        {"{AN}", as_text(check.movement_date.year())},
        {"{D}", as_text(Text<3>{check.movement_date.day()})},
        {"{GLOSACONTABLE}", std::bind_front(&ModelCheck::fill_gloss, this)},
        {"{POLIZACONTABLE}", std::bind_front(&ModelCheck::fill_voucher, this)},
    };
  }

  /// A currency's name cut short is refused, as words cut at the end of the line are.
  std::size_t fill_words(DocumentLine& line, std::size_t column) const {
    line.put_words(column, words_.text);
    if (!words_.names_currency_whole) {
      run_.outcome.fail("El nombre de la moneda no cabe tras el importe en letras");
    }
    return run_.style.words_advance;
  }

  /// The totals get a line of their own, before the one that asks for them.
  std::size_t fill_totals(DocumentLine& line, std::size_t column) {
    voucher_.add_totals();
    line.put(column, Text<9>{});
    return 0;
  }

  /// Without a gloss the keyword stays, and is printed.
  std::size_t fill_gloss(DocumentLine& line, std::size_t column) {
    LoanEntries headers{run_, LOAN_HEADER_ENTRY};
    return headers.advance() ? as_text(headers.entry().gloss_text())(line, column) : 0;
  }

  /// The voucher takes the place of the line that holds its settings.
  std::size_t fill_voucher(const DocumentLine& line, std::size_t column) {
    line_is_printed_ = false;
    voucher_.add_block(VoucherSettings::read(line, column));
    return 0;
  }

  CheckRun& run_;
  Borrower borrower_;
  AmountInWords words_;
  CheckLines lines_;
  VoucherBlock voucher_{run_, lines_};
  bool line_is_printed_ = true;
};

}  // namespace

std::optional<CheckLines> compose_from_model(CheckRun& run) {
  const std::optional<Text<42>> name = model_name_of_account(run);
  if (!name || name->is_blank()) return std::nullopt;
  Text<42> path = model_path(run.common_area, *name);
  switch (model_presence(*name, bytes_of(path))) {
    case FilePresence::PRESENT:
      break;
    case FilePresence::ABSENT:
      return std::nullopt;
    case FilePresence::UNKNOWN:
      run.outcome.fail("No se pudo saber si existe el modelo de impresi\xF3n del cheque");
      return std::nullopt;
  }

  ModelCheck check{run};
  LineSequentialFile model;
  if (!model.open_input(path).ok()) {
    run.outcome.fail("Error al abrir el modelo de impresi\xF3n del cheque");
    return std::nullopt;
  }
  return check.compose(read_model(model, run.style.model_width, run.outcome));
}

}  // namespace treasury
