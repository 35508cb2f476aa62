// Fills every program's parameters, stored records and layout models with seeded random bytes. The
// sanitizers, the argument checks and the test's time limit are the judges.
#include <algorithm>
#include <random>

#include "platform/transaction.h"
#include "records/bank_account_record.h"
#include "records/check_data_record.h"
#include "records/credit_note_data.h"
#include "records/loan_accounting_entry_record.h"
#include "standin/suite/sibling_module.h"
#include "standin/suite/suite.h"
#include "tests/hostile_input/entries.h"
#include "tests/support/notices.h"
#include "tests/support/raw_module.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

// Calls every entry the header declares with seeded random arguments, over files, layout models
// and a common area that are filled in the same way. The run first prepares folders, switches and
// files and keeps a sound copy of the common area; each call then starts from that copy, spoils it
// afresh and writes new models. What the programs answer is not compared with anything. All
// choices draw on one generator, so a seed fixes the run, and adding or moving a draw changes
// everything after it.
constexpr std::string_view MODEL_NAME = "MODEL";
constexpr std::string_view CARD_INPUT = R"(D:\CARDS.TXT)";

// clang-format off
constexpr std::array MODEL_WORDS{
    "{IMPORTE   }", "{NOMBRECLIENTE}", "{NUMEROPRESTAMO}", "{TOTALES}", "{OFICINA}", "{MONTO}",
    "{NOMBRE}", "{NOMBRE50}", "{MES     }", "{AN}", "{D}", "{GLOSACONTABLE}", "{POLIZACONTABLE}",
    "{POLIZACONTABLE}CUENTA=001 NOMBRE=032 CARGOS=090 ABONOS=105 CT",
    "{POLIZACONTABLE}CUENTA=001 NOMBRE=129 CARGOS=090 ABONOS=999", "{FECHA}", "{GRUPO}",
    "{CLIENT}", "{DOMICILIO}", "{CHEQUE}", "{CONCEPTO}", "{CA}", "{SUBNUMERO}", "{TOTNUMERO}",
    "{SUBLETRAS}", "{TOTLETRAS}", "{IMPUESTO}", "{", "\r\n"};
// clang-format on

class HostileInput : public TreasuryTest, public testing::WithParamInterface<int> {
 protected:
  // The draw lies between 0 and 99, so 0 never holds and 100 always does.
  bool chance(unsigned percent) { return random_() % 100 < percent; }

  // The choices must not be empty. An entry that is repeated is drawn more often.
  template <class Choices>
  auto pick(const Choices& choices) {
    return choices[random_() % std::size(choices)];
  }

  /// Pure noise would match no key and pass no filter, so most of it is noise over a plain
  /// background, from a trace of it to nothing else.
  std::string bytes(std::size_t size) {
    // Repeats are weights: '0' is the background in five of nine texts, and two of five have no
    // noise at all.
    const char background = pick(std::array{'0', '0', '0', '0', '0', ' ', '\0', '\x99', '\xFF'});
    const unsigned digits = pick(std::array{0, 3, 20, 40});
    const unsigned noise = pick(std::array{0, 0, 2, 10, 100});
    std::string text(size, background);
    for (char& c : text) {
      if (chance(digits)) c = static_cast<char>('1' + random_() % 9);
      // Comes after the digit and overwrites it, so at 100 percent nothing of the background or
      // the digits is left.
      if (chance(noise)) c = static_cast<char>(random_());
    }
    return text;
  }

  std::string record(std::size_t size) {
    std::string text = bytes(size);
    // Stored records and wide arguments thus mostly agree in their first four bytes, and programs
    // find something to work on. The size must be at least four, or the text would grow beyond it.
    if (chance(80)) text.replace(0, 4, "0001");
    return text;
  }

  std::string model() {
    std::string text;
    // Nine pieces on average, and now and then none, which leaves an empty model.
    while (chance(90)) {
      text += chance(50) ? pick(MODEL_WORDS) : bytes(random_() % 120);
      if (chance(60)) text += '\n';
    }
    return text;
  }

  // The answers are ignored, since noise may well repeat a key or be refused. The final close
  // keeps the file from staying open after the filling.
  void fill_file(RawModule module) {
    for (int i = 0; i < 40; ++i) module.with(record(module.record.size())).call(BTR_INSERT);
    module.call(BTR_CLOSE);
  }

  /// A transaction spares a flush for every record.
  void fill_files() {
    std::vector<RawModule> modules;
    for (const Entry& entry : entries_) {
      if (!entry.is_module()) continue;
      std::vector<RawModule::Buffer> buffers;
      // Parameter 2 is the record, and the key buffers run from 3 to just before the last three:
      // of eight parameters, 3 and 4 are buffers. Adding 3 on the left avoids an unsigned
      // subtraction that could wrap round.
      for (std::size_t i = 3; i + 3 < entry.parameters.size(); ++i) {
        buffers.push_back({0, entry.parameters[i].width});
      }
      modules.emplace_back(common_area, entry.name, entry.parameters[2].width, buffers);
    }
    for (const auto& sibling : standin::sibling_declarations()) {
      if (sibling.is_system_file) continue;
      modules.emplace_back(common_area, sibling.name, sibling.record_length,
                           std::vector<RawModule::Buffer>(sibling.key_buffer_count, {0, 255}));
    }
    for (const RawModule& module : modules) {
      // One for each module, ended before the next module begins its own.
      Transaction transaction{common_area};
      ASSERT_TRUE(transaction.begin());
      fill_file(module);
      ASSERT_TRUE(transaction.end_transaction());
    }
  }

  /// All but what leads to the catalogue, without which any run ends at once.
  void spoil_common_area() {
    // Without this the damage of one call would add to that of the next.
    common_area = *sound_area_;
    const std::span<char> area = bytes_of(common_area);
    while (chance(85)) {
      // Four times in five the damage starts within the first 3000 bytes, otherwise within the
      // last 1600. The second start is at most the size less 100, so the longest piece still ends
      // inside the area.
      const std::size_t start =
          chance(80) ? random_() % 3000 : area.size() - 100 - random_() % 1500;
      // The 100 is only an upper limit: copy stops at the end of the text, which has 1 to 100
      // bytes.
      bytes(1 + random_() % 100).copy(&area[start], 100);
    }
    // Put back after the damage, which may have hit it.
    common_area.data_drive = sound_area_->data_drive;
    common_area.exchange_text = pick(std::array{"", "", "GUARDAR EN COLA", "keldimpresiones"});
  }

  /// Now and then a value that gets the program past its first test.
  std::string argument_for(const Parameter& parameter) {
    std::string text = parameter.width > 60 ? record(parameter.width) : bytes(parameter.width);
    const auto often = [&](std::string_view value) {
      // Padded with blanks to exactly the parameter's width. The value must not be longer than
      // that, or the unsigned difference would wrap round.
      if (chance(75)) text = std::string{value}.append(parameter.width - value.size(), ' ');
    };
    const std::string& name = parameter.name;
    if (name == "operation") often(OperationCode{random_() % 15});
    if (name == "key_number") often(KeyNumber{chance(50) ? 0 : random_() % 12});
    if (name == "open_mode") often(pick(std::array{"000", "00q", "00r", "00t"}));
    if (name == "date_from" || name == "from_date" || name == "date_1") often("00000000");
    if (name == "date_to" || name == "date_limit") often("99999999");
    if (name.starts_with("office") || name.ends_with("_filter"))
      often(std::string(text.size(), '0'));
    if (name.starts_with("mode_")) often("3");
    if (name.ends_with("_flag")) often(pick(std::array{"S", "N"}));
    if (name == "specification_name") often(pick(entry_names()).substr(0, 8));
    if (name == "card_input_file_name") often(CARD_INPUT);
    if (name == "model_holder") often(text_of(CreditNoteModelHolder{{}, MODEL_NAME}));
    // Comes last because it reads the text made so far and stores records that match it.
    if (name == "check_data" && chance(75)) give_model_to(text);
    return text;
  }

  void give_model_to(std::string& check_data) {
    auto check = from_text<CheckDataRecord>(check_data);
    if (chance(75)) check.movement_date = "20240305";
    if (chance(75)) check.check_amount = random_() % 1'000'000'000;
    // Written back before the records are stored, so that the argument and the records below carry
    // the same keys.
    check_data = text_of(check);

    BankAccountRecord account;
    account.company_code = check.company_code;
    account.bank_code = check.bank_code;
    account.account_number = check.account_number;
    account.layout_model_name = MODEL_NAME;
    FileModule<BankAccountFile> accounts{common_area, OPEN_MODE_NORMAL};
    // Working data outlasts a call, so an earlier program may have left this file open in some
    // other state; the insert then opens it afresh.
    accounts.close();
    accounts.insert(account);
    give_loan_entries_to(check);
  }

  void give_loan_entries_to(const CheckDataRecord& check) {
    FileModule<LoanAccountingEntryFile> entries{common_area, OPEN_MODE_NORMAL};
    entries.close();
    // Four entries on average, possibly none. Each takes the check's keys, so that a program
    // looking for the check's entries can find them.
    while (chance(80)) {
      auto entry = from_text<LoanAccountingEntryRecord>(bytes(sizeof(LoanAccountingEntryRecord)));
      entry.company_code = check.company_code;
      entry.bank_code = check.bank_code;
      entry.account_number = check.account_number;
      entry.document_number = check.document_number;
      entry.entry_code = pick(std::array{LOAN_HEADER_ENTRY, LOAN_VOUCHER_ENTRY});
      if (chance(75)) entry.entry_amount = random_() % 1'000'000'000;
      entries.insert(entry);
    }
  }

  void call(const Entry& entry) {
    spoil_common_area();
    write_file(std::string{R"(D:\KELD\MODELOS\)"}.append(MODEL_NAME), model());
    write_file(CARD_INPUT, model());

    // Each argument is an allocation of its own, of exactly its width.
    std::vector<std::vector<char>> fields;
    std::vector<rt_argument> arguments;
    for (const Parameter& parameter : entry.parameters) {
      const std::string text = argument_for(parameter);
      // The argument points into this field's own memory. When the outer vector grows it moves the
      // fields, and a moved vector keeps its memory, so earlier arguments stay valid.
      const std::span<char> field = fields.emplace_back(text.begin(), text.end());
      arguments.push_back(
          argument(parameter.name == "common_area" ? bytes_of(common_area) : field));
    }
    rt_call(entry.name.c_str(), static_cast<int>(arguments.size()), arguments.data());
  }

  void run_everything() {
    for (const char* folder :
         {R"(D:\KELD\TEXTOS)", R"(D:\KELD\TARVENDO\TEMP)", R"(D:\KELD\EXPORTAR)"}) {
      make_folder(folder);
    }
    switch_notices_on(common_area);
    common_area.text_copy_switch = "S";
    common_area.print_queue_path = R"(D:\KELD\COLA.DAT)";
    ASSERT_EQ(suite_create_print_queue(&common_area), 0);
    fill_files();
    // Taken only after the switches, paths and files are set up, since every call goes back to
    // this state.
    sound_area_ = std::make_unique<CommonArea>(common_area);

    // The final run deletes the journal and the modules spoil their files, so they come last.
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
      return entry.is_module() ? 2 : entry.name == "VORPT29A" ? 1 : 0;
    });
    for (const Entry& entry : entries_) {
      for (int i = 0; i < 8; ++i) call(entry);
    }
  }

  std::vector<Entry> entries_ = declared_entries();

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  std::unique_ptr<CommonArea> sound_area_;
  // Answers GUMBR53 with nothing for as long as the test object lives.
  Interceptor silent_messages_{"GUMBR53", [](Call&) {}};
};

TEST_P(HostileInput, HarmsNoProgram) {
  // The header declares each entry that the list names, and no other.
  std::vector<std::string> declared;
  for (const Entry& entry : entries_) declared.push_back(entry.name);
  std::ranges::sort(declared);
  std::vector<std::string> listed = entry_names();
  std::ranges::sort(listed);
  // Compared before anything runs, as an entry absent from the header would otherwise go untested
  // without a word.
  ASSERT_EQ(declared, listed);
  run_everything();
  // An operation code made of noise may have begun a transaction.
  PositionBlock block;
  Binary16 length;
  SignedBinary16 key_number;
  // The status is ignored, since usually there is no transaction to abort.
  call_record_manager(common_area, BTR_ABORT_TRANSACTION, block, {}, length, {}, key_number);
  // Noise makes calls fail, so their reports are expected and dropped.
  take_reports();
}

// The upper end is excluded, which gives Seed1 to Seed8; a failing seed can be run alone by its
// name.
INSTANTIATE_TEST_SUITE_P(Seeds, HostileInput, testing::Range(1, 9),
                         [](const auto& seed) { return "Seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace treasury::test
