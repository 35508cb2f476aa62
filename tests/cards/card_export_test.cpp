// VORPT59A: the export file, the marks, the control record, and what is left after each failure.
#include <unistd.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <utility>

#include "platform/call.h"
#include "platform/file_module.h"
#include "platform/suite.h"
#include "records/card_export_control_record.h"
#include "records/card_record.h"
#include "records/client_record.h"
#include "tests/support/kill_points.h"
#include "tests/support/notices.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Both folder names end in a backslash, so that a file name can simply be appended to them.
const std::string EXPORT_FOLDER = R"(D:\keld\exportar\)";
const std::string TEMPORARY_FOLDER = R"(D:\keld\tarvendo\temp\)";
/// The station's own names for the export of company 0001, group 0007 (station 7).
const std::string TEMPORARY_FILE = TEMPORARY_FOLDER + "0001000700000007.txt";
// The day, the number of the export within that day, and a fixed ending. The number is shared by
// the groups of the company: a group whose next number is taken moves on to a free one.
const std::string FIRST_EXPORT = EXPORT_FOLDER + "20240315_0001_Altas.Txt";
/// Where the export waits to be whole and, with transactions, committed.
const std::string WAITING_EXPORT = TEMPORARY_FOLDER + "0001000700000007_Altas.Txt";

// `resize` also cuts a text that is longer than the width, as the record's fields do.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

/// Card 1 has the number 9000000000000001 and the client references A1 and B1.
CardRecord card(int number, std::string_view group = "0007", std::string_view status = "3") {
  // A waiting card has status "3" and an exported one "6". The two references differ in their
  // first letter, so a test can choose by which of them a client is found. `field_69_76` holds a
  // date that decides the order in which the cards go out.
  CardRecord record;
  record.company_code = "0001";
  record.card_number = Digits<16>{9'000'000'000'000'000 + number};
  record.client_reference_1 = "A" + std::to_string(number);
  record.client_reference_2 = "B" + std::to_string(number);
  record.card_group = group;
  record.field_69_76 = "20240301";
  record.card_status = status;
  return record;
}

// The client's key is the company and an eight-digit code. The date ends in the code, so just the
// codes 1 to 9 give a date of eight digits.
ClientRecord client(int code, std::string_view reference, const Strings& name_parts) {
  Text<894> record = Text<12>::joined({"0001", Digits<8>{code}});
  // The parts are stored out of order: the first, at 172, is the one that opens the composed name,
  // before those at 52 and 92.
  record.put(172, name_parts[0]);
  record.put(52, name_parts[1]);
  record.put(92, name_parts[2]);
  record.put(332, "1980010" + std::to_string(code));
  // The record has two places for a reference, each with the company in front. A reference that
  // starts with "A" goes into the first, which the card's first reference is matched with, and any
  // other goes into the second.
  record.put(reference.starts_with('A') ? 393 : 417, "0001" + std::string{reference});
  return from_text<ClientRecord>(record);
}

// The tests run VORPT59A on cards with known numbers and look at what outlives the run: the cards'
// statuses, the control records, the notices and the files in both folders. Most of them then
// provoke a failure at some point and run the export again, which must bring cards and files back
// into agreement.
class CardExport : public TreasuryTest {
 protected:
  CardExport() {
    make_folder(EXPORT_FOLDER);
    make_folder(TEMPORARY_FOLDER);
    switch_notices_on(common_area);
  }

  /// The message of a failed run; else nothing.
  std::string run(Text<3> group = "007") {
    // A failed run must set both the error flag and a message, and a good one neither. Checking it
    // here covers each test that calls `run`.
    run_unchecked(group);
    EXPECT_EQ(common_area.error_flag, common_area.message_text.is_blank() ? "0" : "1");
    return std::string{common_area.message_text.trimmed()};
  }

  // Without the check, for runs that are killed or made to fail at any point. The flag and the
  // message are cleared first because a call that arrives with an error set does nothing at all.
  void run_unchecked(Text<3> group = "007") {
    Digits<12> reference = 123456;
    common_area.error_flag = "0";
    common_area.message_text = "";
    VORPT59A(&common_area, &group, &reference);
  }

  /// In the order of the card numbers.
  std::string card_statuses() {
    // One character for each card, so "663" says that the first two cards are marked and the third
    // still waits.
    std::string statuses;
    for (const CardRecord& record : records_of<CardFile>()) statuses += record.card_status;
    return statuses;
  }

  /// The control records without their stamps.
  Strings controls() {
    // The first 40 characters are company, group, date, eight digits of cards exported, four of
    // sequence and twelve more. "0001000720240315000000030001000000000000" is three cards in
    // export 0001. The stamp begins at offset 40 and is left out.
    Strings texts;
    for (const auto& record : records_of<CardExportControlFile>()) {
      texts.emplace_back(text_of(record).substr(0, 40));
    }
    return texts;
  }

  /// Those of the runs since the last `start_over`.
  Strings notice_headings() {
    // The notices of earlier rounds remain in their file, so they are told apart by the log
    // identity, which `start_over` changes.
    Strings headings;
    for (const auto& notice : notices(common_area)) {
      if (notice.notice_log_identity == common_area.log_identity) {
        headings.push_back(heading_of(notice));
      }
    }
    return headings;
  }

  // A line counts once its line feed is there, so a line cut off at the end of the file is not
  // given. The extra character dropped from each line is the carriage return.
  static Strings lines_of(const std::string& name) {
    Strings lines;
    const std::string bytes = read_file(name);
    for (std::size_t at = 0, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1) {
      lines.push_back(bytes.substr(at, end - at - 1));
    }
    return lines;
  }

  /// Every card is marked and in one complete file, or waiting and in none. Gives the marked.
  std::int64_t expect_cards_and_files_to_agree() {
    // Compares the card numbers in the exports, in the order of the file names, with the numbers
    // of the cards that no longer wait, in key order. One list too long means a card sent twice or
    // never marked, the other a card marked but never sent.
    Strings exported;
    for (const std::string& name : files_in(EXPORT_FOLDER)) {
      const Strings lines = lines_of(EXPORT_FOLDER + name);
      // The header is a digit, twelve of reference, eight of date, four of sequence and then the
      // count, which therefore starts at 1 + 12 + 8 + 4 = 25.
      EXPECT_EQ(std::stoul(lines.at(0).substr(25)), lines.size() - 1) << name;
      for (std::size_t i = 1; i < lines.size(); ++i) exported.push_back(lines[i].substr(172, 16));
    }
    Strings marked;
    for (const CardRecord& record : records_of<CardFile>()) {
      if (record.card_status != "3") marked.emplace_back(record.card_number);
    }
    EXPECT_EQ(exported, marked);
    EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());
    return std::ssize(marked);
  }

  // For files made of card lines alone, such as the temporary file and a kept file. An export's
  // header is shorter than 172 characters and would make `substr` throw.
  static Strings card_numbers_in(const std::string& name) {
    Strings numbers;
    for (const std::string& line : lines_of(name)) numbers.push_back(line.substr(172, 16));
    return numbers;
  }

  // The total of the first control record, in key order, which is group 0007's in the tests that
  // ask for it. Without a record it is 0.
  std::int64_t counted_cards() {
    const auto records = records_of<CardExportControlFile>();
    return records.empty() ? 0 : records.front().exported_card_total.value();
  }

  /// Back to these waiting cards, no export and no control record.
  void start_over(std::vector<CardRecord> cards = {card(1), card(2), card(3)}) {
    // The order matters: the programs are cancelled before the files are removed, so that none
    // goes on with what it held, and the new cards are stored last, into emptied folders.
    for (const std::string& name : entry_names()) rt_cancel(name.c_str());
    rt_cancel("ZAFEA01");
    for (const std::string& folder :
         {EXPORT_FOLDER, TEMPORARY_FOLDER, std::string{R"(D:\CTASCTES\)"}}) {
      for (const std::string& name : files_in(folder)) {
        std::string path = folder + name;
        remove_file(path);
      }
    }
    store<CardFile>(std::move(cards));
    // Under one identity the notices would collide with earlier ones, at one more call each.
    common_area.log_identity = ++round_;
  }

  /// As another station, the calls of the record manager, the file handler and the file utilities
  /// that a whole run makes.
  int calls_of_a_whole_run() {
    // The run happens in another process, so the count comes back through a file. The tests that
    // walk through a run call by call compare the number of their steps with this count, which
    // shows that they reached its end.
    const std::string count_file = R"(D:\calls.txt)";
    const int exit_code = Installation::as_other_station([&] {
      int calls = 0;
      // A list, because its elements stay where they are while more are added.
      std::list<Interceptor> counters;
      for (const char* name : {"_BTRV", "EXTFH", "RENAME", "REMOVE"}) {
        counters.emplace_back(name, [&](Call& call) {
          ++calls;
          call.forward();
        });
      }
      run_unchecked();
      // The counters go before the count is written, so that writing it is not counted.
      counters.clear();
      write_file(count_file, std::to_string(calls));
      return 0;
    });
    EXPECT_EQ(exit_code, 0);
    return std::stoi(read_file(count_file));
  }

 private:
  Digits<4> round_;
};

TEST_F(CardExport, WritesTheGroupsWaitingCardsInKeyOrder) {
  // Six cards, of which three go out: card 3 has the earlier date and comes first, then cards 1
  // and 2. Card 4 has no date and lies below the point where the reading starts, card 5 has
  // another status and card 6 another group.
  CardRecord earlier = card(3);
  earlier.field_69_76 = "20240229";
  CardRecord below_the_start = card(4);
  below_the_start.field_69_76 = "";
  store<CardFile>(
      {card(1), card(2), earlier, below_the_start, card(5, "0007", "4"), card(6, "0008")});
  // Card 3 finds its client by the first reference and card 2 by the second. Card 1 has no client.
  store<ClientFile>(
      {client(1, "A3", {"PEREZ", "LOPEZ", "JUAN"}), client(2, "B2", {"ANA", "", ""})});
  const std::string settings = R"(D:\keld\tarvendo\settings\delivery_)";
  // The settings end in CR LF, in LF or in nothing, and the exported line must contain none of it.
  // The state is cut to its two characters, so LIMA becomes "LI".
  write_file(settings + "street.txt", "AV. GRAU 120\r\n");
  write_file(settings + "colony.txt", "CENTRO\n");
  write_file(settings + "postal_code.txt", "15001");
  write_file(settings + "city.txt", "LIMA");
  write_file(settings + "state_code.txt", "LIMA");

  // The lines are gathered before the first mark, and the marks, like the control record's
  // reading again and its updates, go to their files directly, so that none is written over
  // another station's.
  CallLog log{"VORPA26", "VORPA27", "ZAFEA01", "TRANSAC", "RENAME", "REMOVE"};
  EXPECT_EQ(run(), "");
  // One look-up for card 3, whose first reference matches, and two each for cards 1 and 2. The
  // commit comes before the temporary file's removal and the renaming: an export must not get its
  // final name while its marks can still be undone.
  EXPECT_THAT(
      log.take(),
      ElementsAre("VORPA27 5", "TRANSAC 1419", "cancel TRANSAC", "VORPA26 9", "ZAFEA01 5",
                  "VORPA26 6", "ZAFEA01 5", "ZAFEA01 5", "VORPA26 6", "ZAFEA01 5", "ZAFEA01 5",
                  "VORPA26 6", "VORPA27 2", "TRANSAC 20", "cancel TRANSAC", "REMOVE", "RENAME"));
  EXPECT_EQ(audit_log().back().program_name, "Vorpt59a");

  const auto line = [](const std::string& name, const std::string& text, const char* number) {
    // The widths after the 21 fixed characters are those that put the card number at offset 172.
    return "211000000000000000101" + padded(name, 55) + padded(text, 8) +
           padded("AV. GRAU 120", 36) + padded("CENTRO", 24) + "15001 " + padded("LIMA", 20) +
           "LI" + number + "200001\r\n";
  };
  // Ordered by date and then by number: 3, 1, 2. The card without a client still goes out, with
  // blanks for the name and the date.
  EXPECT_EQ(read_file(FIRST_EXPORT),
            "1000000123456202403150001000003\r\n" +
                line("PEREZ,LOPEZ/JUAN", "19800101", "9000000000000003") +
                line("", "", "9000000000000001") +  // its client is unknown
                line("ANA,", "19800102", "9000000000000002"));
  // In the order of the numbers: cards 1 to 3 marked, 4 and 6 still waiting, and 5 with the status
  // it had.
  EXPECT_EQ(card_statuses(), "666343");
  EXPECT_THAT(controls(), ElementsAre("0001000720240315000000030001000000000000"));
  EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());

  using namespace std::string_view_literals;
  // The `sv` suffix keeps the zero bytes. The card and the control record end in the same stamp,
  // at offsets 250 and 40.
  const auto stamp = "\0\0\0\x04\x2F\0\0\0\0\x7F\x31\0\x90\x73\x02\x5F\x02\x02\x40\x31\x5F"sv;
  const CardRecord marked = records_of<CardFile>()[2];
  const CardExportControlRecord control = records_of<CardExportControlFile>()[0];
  EXPECT_EQ(text_of(marked).substr(250), stamp);
  EXPECT_EQ(text_of(control).substr(40), stamp);
  // An ASSERT, because `front` and `back` below need a list that is not empty. The first notice
  // must be that of card 3, the first card to be marked.
  ASSERT_THAT(notice_headings(), ElementsAre("VORPA26 01 VORPT59", "VORPA26 01 VORPT59",
                                             "VORPA26 01 VORPT59", "VORPA27 00 VORPT59"));
  EXPECT_EQ(notices(common_area).front().notice_record_image, text_of(marked));
  EXPECT_EQ(notices(common_area).back().notice_record_image, text_of(control));
}

TEST_F(CardExport, ComposesTheClientsName) {
  const std::string full(40, 'X');
  // The separators depend on the parts. An empty first part, or one of line breaks alone, brings
  // no comma, and neither does one that fills its 40 characters. An empty second part brings no
  // slash, but an empty third leaves the slash of the second. Line breaks count as blanks, and
  // more than two blanks in a row become two.
  const std::vector<std::pair<Strings, std::string>> cases{
      {{"", "LOPEZ", "JUAN"}, "LOPEZ/JUAN"},
      {{"DE LA     CRUZ", "   SOL", "A  B"}, "DE LA  CRUZ,  SOL/A  B"},
      {{full, "LOPEZ", "MARIA DEL CARMEN"}, full + "LOPEZ/MARIA DEL"},
      {{full.substr(1), "", "EVA"}, full.substr(1) + ",EVA"},
      {{"ANA\r\nLUZ", "PAZ", ""}, "ANA  LUZ,PAZ/"},
      {{"\r\n", "LOPEZ", "JUAN"}, "LOPEZ/JUAN"},
      {{"ANA\n\n\n\nLUZ", "PAZ", "\n"}, "ANA  LUZ,PAZ/"},
  };
  // Each case becomes a card and a client of the same number, so case i is in line i of the
  // export, after the header.
  for (int i = 1; const auto& [parts, name] : cases) {
    store<CardFile>({card(i)});
    store<ClientFile>({client(i, "A" + std::to_string(i), parts)});
    ++i;
  }
  EXPECT_EQ(run(), "");

  const Strings lines = lines_of(FIRST_EXPORT);
  ASSERT_EQ(lines.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The address is blank where the installation has set none.
    EXPECT_EQ(lines[i + 1].substr(21, 151),
              padded(cases[i].second, 55) + padded("1980010" + std::to_string(i + 1), 96));
  }
}

TEST_F(CardExport, NumbersTheDaysExportsAndNeverReplacesOne) {
  // The same group number under another company, which must stay out of both exports.
  CardRecord of_other_company = card(9, "0008");
  of_other_company.company_code = "0002";
  // Group 0007 takes 0001. Group 0008 would start at 0001 too, finds it taken and gets 0002. Its
  // run without cards uses up 0003 but writes no file. When group 0007 runs again, its next number
  // 0002 is taken, and so it gets 0003.
  store<CardFile>({card(1), card(2, "0008"), of_other_company});
  EXPECT_EQ(run("007"), "");
  EXPECT_EQ(run("008"), "");  // 0001 is taken
  EXPECT_EQ(run("008"), "");  // no cards: 0003, without a file
  store<CardFile>({card(3), card(4)});
  EXPECT_EQ(run("007"), "");  // 0002 is taken

  Strings headers;
  for (const std::string& name : files_in(EXPORT_FOLDER)) {
    // From offset 21 the header holds the sequence and the count, which must agree with the file's
    // name and its lines.
    headers.push_back(name + ' ' + lines_of(EXPORT_FOLDER + name).at(0).substr(21));
  }
  EXPECT_THAT(headers, ElementsAre("20240315_0001_Altas.Txt 0001000001",
                                   "20240315_0002_Altas.Txt 0002000001",
                                   "20240315_0003_Altas.Txt 0003000002"));
  // Each group has one record for the day: its cards add up, 1 + 2 = 3 for group 0007, and the
  // sequence is the last one it used.
  EXPECT_THAT(controls(), ElementsAre("0001000720240315000000030003000000000000",
                                      "0001000820240315000000010003000000000000"));
  EXPECT_EQ(card_statuses(), "66663");
  // A record that is already there is updated, and that happens once for each group, in its second
  // run.
  EXPECT_THAT(notice_headings(), Contains("VORPA27 01 VORPT59").Times(2));
}

TEST_F(CardExport, TheSequenceWrapsAndTheRestOfTheControlRecordStays) {
  // Sequence 9999 is followed by 0000, the total goes from 41 to 42, and the 77 at the end must
  // come through the update unchanged.
  store<CardExportControlFile>(
      {from_text<CardExportControlRecord>("0001000720240315000000419999000000000077")});
  store<CardFile>({card(1)});
  EXPECT_EQ(run(), "");
  EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0000_Altas.Txt"));
  EXPECT_THAT(controls(), ElementsAre("0001000720240315000000420000000000000077"));
}

TEST_F(CardExport, NamesTheStationsFilesAfterTheDigitsOfCompanyGroupAndStation) {
  store<CardFile>({card(1)});
  // A station number with path characters. Digits are made of it before it enters a name, the x
  // giving 8 and the points and backslashes 0, so the files stay inside their folder.
  common_area.station_number = std::string_view{R"(..\..\x)"};
  Strings created;
  // Returning "" lets the operation go ahead, so this records the names of created files without
  // any fault.
  FileHandlerFaults watch{[&](unsigned operation, std::string_view name) {
    if (operation == RT_FILE_OPEN_OUTPUT) created.emplace_back(name);
    return "";
  }};
  // The second run finds no waiting card in its group. It creates its temporary file but no
  // export, so three names are recorded and not four.
  EXPECT_EQ(run(), "");
  EXPECT_EQ(run(R"(.\x)"), "");
  EXPECT_THAT(created, ElementsAre(TEMPORARY_FOLDER + "0001000700000080.txt",
                                   TEMPORARY_FOLDER + "0001000700000080_Altas.Txt",
                                   TEMPORARY_FOLDER + "0001000800000080.txt"));
  EXPECT_EQ(card_statuses(), "6");
  EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
}

TEST_F(CardExport, ACallThatArrivesWithAnErrorChangesNothing) {
  store<CardFile>({card(1)});
  // The program is called directly, since `run` would clear the flag and the message first.
  common_area.error_flag = "1";
  common_area.message_text = "ANTERIOR";
  Text<3> group = "007";
  Digits<12> reference;
  CallLog log{"VORPA26", "VORPA27", "EXTFH", "Jupsa04"};
  VORPT59A(&common_area, &group, &reference);
  // The one call that is still made touches neither the cards nor the files.
  EXPECT_THAT(log.take(), ElementsAre("Jupsa04 2"));
  EXPECT_EQ(common_area.message_text, "ANTERIOR");
}

TEST_F(CardExport, AModuleWithoutItsFileFailsTheRun) {
  for (const char* module : {"VORPA27", "VORPA26"}) {
    SCOPED_TRACE(module);
    start_over();
    // The module is not called at all, and each of its calls is answered with status 3. The status
    // is the third argument from the end, whatever the number of arguments.
    Interceptor not_open{module,
                         [](Call& call) { call.at<StatusCode>(call.arguments.size() - 3) = 3; }};
    EXPECT_NE(run(), "");
    EXPECT_THAT(files_in(EXPORT_FOLDER), IsEmpty());
  }
}

TEST_F(CardExport, EveryFailureOfTheRecordManagerLeavesCardsAndFilesInAgreement) {
  store<ClientFile>({client(1, "A1", {"ANA", "", ""}), client(2, "B2", {"EVA", "", ""})});
  // Only a failure comes before an abort, so every abort is let through.
  const auto fails = [](const RecordManagerCall& call) {
    return call.operation != BTR_ABORT_TRANSACTION;
  };
  // A blank mode runs with transactions and "2" without. Without them the program has to set the
  // marks back itself.
  for (const char* transaction_mode : {"", "2"}) {
    SCOPED_TRACE(transaction_mode);
    common_area.transaction_mode = transaction_mode;
    const bool with_transactions = *transaction_mode == '\0';
    std::set<std::string> outcomes;
    // One operation fails in each pass, first the first, then the second, and so on. The loop ends
    // when a run makes fewer operations than `failing_call`, which means that nothing failed in
    // it.
    for (int failing_call = 1;; ++failing_call) {
      SCOPED_TRACE(failing_call);
      start_over();
      std::string failed_file;
      Operation failed_operation{};
      std::string message;
      int calls = 0;
      {
        RecordManagerFaults faults{[&](const RecordManagerCall& call) {
          if (!fails(call) || ++calls != failing_call) return BTR_STATUS_SUCCESS;
          failed_file = call.file;
          failed_operation = call.operation;
          return BTR_STATUS_IO_ERROR;
        }};
        message = run();
      }
      if (calls < failing_call) break;
      // The record manager's own utility answers for a transaction, and reports nothing.
      const bool of_transaction = failed_operation == BTR_BEGIN_CONCURRENT_TRANSACTION ||
                                  failed_operation == BTR_END_TRANSACTION;
      EXPECT_THAT(take_reports(), testing::SizeIs(of_transaction ? 0 : 1));
      // A failure of INTEGRATION_FILE alone is passed over without a message, and the export goes
      // on.
      EXPECT_EQ(message.empty(), failed_file == INTEGRATION_FILE) << failed_file;

      const std::int64_t exported = expect_cards_and_files_to_agree();
      const bool control_failed = failed_file.ends_with("VORPA27.DAT");
      // When the control file fails, its total stays at 0. In the other cases it must equal the
      // number of cards that went out.
      EXPECT_EQ(counted_cards(), control_failed ? 0 : exported);
      outcomes.insert(std::to_string(exported) + ' ' + message);
    }
    // The number is that of the cards exported. A failure while the cards are gathered or marked
    // does not throw away the earlier ones: "1 Error al leer cliente" is a failed look-up for the
    // second card, after which the first still goes out.
    EXPECT_THAT(outcomes, testing::IsSupersetOf({
                              "0 Error al leer control de exportaciones",
                              "1 Error al leer cliente de una tarjeta",
                              "2 Error al marcar una tarjeta como exportada",
                              "3 Error al leer una tarjeta",
                              "0 Error al grabar control de exportaciones",
                              "3 ",
                          }));
    if (with_transactions) {
      EXPECT_THAT(outcomes, testing::IsSupersetOf({
                                "0 No se ha podido iniciar la transacci\xF3n",
                                "0 No se ha podido confirmar la exportaci\xF3n",
                            }));
    }
  }
}

TEST_F(CardExport, EveryFailureOfATextFileLeavesCardsAndFilesInAgreement) {
  for (const char* transaction_mode : {"", "2"}) {
    SCOPED_TRACE(transaction_mode);
    common_area.transaction_mode = transaction_mode;
    Strings outcomes;
    // The same walk over the calls of the file handler, each answered with "30" in its turn.
    for (int failing_call = 1;; ++failing_call) {
      SCOPED_TRACE(failing_call);
      start_over();
      std::string message;
      int calls = 0;
      {
        FileHandlerFaults faults{
            [&](unsigned, std::string_view) { return ++calls == failing_call ? "30" : ""; }};
        message = run();
      }
      if (calls < failing_call) break;
      const std::int64_t exported = expect_cards_and_files_to_agree();
      EXPECT_EQ(counted_cards(), exported);
      outcomes.push_back(std::to_string(exported) + ' ' + message);
    }
    // Joins neighbours that are alike and keeps the order, so the list below follows the run step
    // by step. An outcome may come back later, as the alternating reads and writes do.
    outcomes.erase(std::unique(outcomes.begin(), outcomes.end()), outcomes.end());
    const char* const not_read = "0 Error al leer archivo temporal";
    const char* const not_written = "0 Error al grabar registro de una tarjeta";
    // After the header each of the three cards is read from the temporary file and written to the
    // export, which gives the three pairs. From the creation of the export to its close any
    // failure leaves 0 cards exported, while a failed write to the temporary file still lets the
    // lines before it go out.
    EXPECT_EQ(outcomes,
              (Strings{"0 Error al leer domicilio de entrega",
                       // An open that cannot tell whether an earlier run's file is there
                       "0 No se ha podido crear archivo con tarjetas. Quedan: " + WAITING_EXPORT,
                       "0 Error al leer archivo temporal. Quedan: " + TEMPORARY_FILE,
                       "0 No se ha podido crear archivo temporal",
                       "0 Error al grabar archivo temporal", "1 Error al grabar archivo temporal",
                       "2 Error al grabar archivo temporal", "0 Error al grabar archivo temporal",
                       not_read, "0 No se ha podido crear archivo con tarjetas",
                       "0 Error al grabar registro de control", not_read, not_written, not_read,
                       not_written, not_read, not_written, "0 Error al cerrar archivo con tarjetas",
                       // the last close is of a file that has been read
                       "3 ",
                       // the open for input that would show the export's name free
                       "0 No se ha podido renombrar archivo con tarjetas"}));
  }
}

TEST_F(CardExport, CardsThatAreSetBackAreAnnouncedAndGoOutWithTheNextRun) {
  // A transaction takes the marks back with their notices.
  for (const auto& [transaction_mode, announced] : {std::pair{"2", "6633"}, std::pair{"", ""}}) {
    SCOPED_TRACE(transaction_mode);
    common_area.transaction_mode = transaction_mode;
    start_over({card(1), card(2)});
    {
      // The export cannot be created at a point where the cards are already marked.
      FileHandlerFaults not_created{[](unsigned operation, std::string_view name) {
        return operation == RT_FILE_OPEN_OUTPUT && name == WAITING_EXPORT ? "30" : "";
      }};
      EXPECT_EQ(run(), "No se ha podido crear archivo con tarjetas");
    }
    std::string statuses;
    for (const auto& notice : notices(common_area)) {
      if (notice.notice_log_identity == common_area.log_identity) {
        // Offset 93 of the card's image is its status.
        statuses += notice.notice_record_image.part(93, 1);
      }
    }
    EXPECT_EQ(statuses, announced);
    EXPECT_EQ(card_statuses(), "33");
    EXPECT_THAT(controls(), IsEmpty());
    EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());

    EXPECT_EQ(run(), "");
    // The header and two cards, still under number 0001: the failed run left no control record and
    // so used no number.
    EXPECT_EQ(lines_of(FIRST_EXPORT).size(), 3U);
  }
}

TEST_F(CardExport, ARunTakesBackOnlyItsOwnMarks) {
  common_area.transaction_mode = "2";
  store<CardFile>({card(1), card(2), card(3)});
  // By the time the export is opened, card 2 has been set back by the host and marked by another
  // station's export.
  CardRecord marked_by_8 = card(2);
  // The fault is also the place for the other station's work: it is called when the marks have
  // been made and the export is about to be opened.
  FileHandlerFaults faults{[&](unsigned operation, std::string_view name) -> std::string_view {
    if (operation != RT_FILE_OPEN_OUTPUT || name != WAITING_EXPORT) return "";
    FileModule<CardFile> cards{common_area, OPEN_MODE_NORMAL};
    // The reading fills `marked_by_8` with the card as this run marked it. The station in the
    // stamp is then the field set to another value, so the status alone could not tell the two
    // marks apart.
    EXPECT_EQ(cards.get_equal(marked_by_8), BTR_STATUS_SUCCESS);
    marked_by_8.change_stamp.stamp_station_number = 8;
    EXPECT_EQ(cards.update(marked_by_8), BTR_STATUS_SUCCESS);
    return "30";
  }};
  EXPECT_EQ(run(), "No se ha podido crear archivo con tarjetas");
  // Cards 1 and 3 wait again. Card 2 belongs to the other station's export, and setting it back
  // would send it out twice. It must stay as it is, byte for byte.
  EXPECT_EQ(card_statuses(), "363");
  EXPECT_EQ(text_of(records_of<CardFile>()[1]), text_of(marked_by_8));
}

TEST_F(CardExport, AnExportThatCannotTakeItsNameTakesItsMarksBack) {
  for (const char* transaction_mode : {"", "2"}) {
    SCOPED_TRACE(transaction_mode);
    common_area.transaction_mode = transaction_mode;
    start_over({card(1), card(2)});
    // Without its folder the export cannot be renamed. By then the marks are committed, so they
    // have to be set back in both modes, by further updates.
    std::filesystem::remove(path_of(EXPORT_FOLDER));
    EXPECT_EQ(run(), "No se ha podido renombrar archivo con tarjetas");
    EXPECT_EQ(card_statuses(), "33");
    EXPECT_EQ(counted_cards(), 0);
    // The total goes back to 0, but the sequence stays at 1.
    EXPECT_THAT(controls(), ElementsAre("0001000720240315000000000001000000000000"));
    // Two marks and two set backs.
    EXPECT_THAT(notice_headings(),
                testing::UnorderedElementsAre("VORPA26 01 VORPT59", "VORPA26 01 VORPT59",
                                              "VORPA26 01 VORPT59", "VORPA26 01 VORPT59",
                                              "VORPA27 00 VORPT59", "VORPA27 01 VORPT59"));
    EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());

    // The number stays used, as by an export without cards.
    make_folder(EXPORT_FOLDER);
    EXPECT_EQ(run(), "");
    EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0002_Altas.Txt"));
    EXPECT_EQ(expect_cards_and_files_to_agree(), 2);
    EXPECT_EQ(counted_cards(), 2);
  }
}

TEST_F(CardExport, AnExportWhoseMarksCannotBeTakenBackWaitsNamedAndGoesOutWithTheNextRun) {
  start_over({card(1), card(2)});
  std::filesystem::remove(path_of(EXPORT_FOLDER));
  {
    // Updates 1 and 2 are the marks and 3 and 4 the set backs, so the one that fails is card 2's.
    // The control record of the first run is inserted and does not count here.
    int updates = 0;
    RecordManagerFaults second_set_back{[&](const RecordManagerCall& call) {
      return call.operation == BTR_UPDATE && ++updates == 4 ? BTR_STATUS_IO_ERROR
                                                            : BTR_STATUS_SUCCESS;
    }};
    EXPECT_EQ(run(),
              "No se ha podido renombrar archivo con tarjetas. Exportaci\xF3n completa en: " +
                  WAITING_EXPORT + ", que debe llamarse: " + FIRST_EXPORT);
  }
  EXPECT_THAT(take_reports(), ElementsAre("VORPA26 3 2"));
  // Card 1 is marked too, although its own set back had gone through. The whole export must go
  // with all its marks or with none, so here the marks stay, and the message tells where the file
  // is and what it should be called.
  EXPECT_EQ(card_statuses(), "66");
  EXPECT_EQ(counted_cards(), 2);

  make_folder(EXPORT_FOLDER);
  EXPECT_EQ(run(), "");
  EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
  EXPECT_EQ(expect_cards_and_files_to_agree(), 2);
  // The waiting export goes out under its own number, 0001. The run that brings it out has no
  // cards of its own and uses up 0002, and the total stays at 2.
  EXPECT_THAT(controls(), ElementsAre("0001000720240315000000020002000000000000"));
}

/// Ends the transaction that the station holds, as a later program of its process would.
void end_stations_transaction(CommonArea& common_area, Operation operation) {
  // TRANSAC is cancelled after use, as the export itself does after each of its transaction calls.
  NamedProgram transac{"TRANSAC"};
  OperationCode code = operation;
  StatusCode status;
  transac(common_area, code, status, KeyNumber{}, OpenModeCode{});
  transac.cancel();
  ASSERT_EQ(status.value(), BTR_STATUS_SUCCESS);
}

TEST_F(CardExport, ABeginMadeButAnsweredFailureLeavesNoTransactionToTheHost) {
  start_over();
  {
    // The transaction is begun, and then the answer is turned into a failure. The program cannot
    // tell this from a begin that did not happen, so it has to abort in any case.
    Interceptor made_but_failed{
        "TRANSAC", [](Call& call) {
          call.forward();
          if (call.at<OperationCode>(1).value() == BTR_BEGIN_CONCURRENT_TRANSACTION) {
            call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
          }
        }};
    EXPECT_EQ(run(), "No se ha podido iniciar la transacci\xF3n");
  }
  EXPECT_EQ(card_statuses(), "333");

  // What the host writes next in the process would otherwise sit in the run's transaction, and
  // go with the process's end.
  NamedProgram transac{"TRANSAC"};
  OperationCode abort = BTR_ABORT_TRANSACTION;
  StatusCode status;
  transac(common_area, abort, status, KeyNumber{}, OpenModeCode{});
  transac.cancel();
  // The abort finds no transaction, which shows that the run had ended it.
  EXPECT_EQ(status.value(), BTR_STATUS_NO_TRANSACTION);

  EXPECT_EQ(run(), "");
  EXPECT_EQ(expect_cards_and_files_to_agree(), 3);
}

TEST_F(CardExport, AFailedAbortKeepsAndNamesBothFilesForTheNextRunToSettle) {
  // Committed later in the process, the marks stand and the export goes out; aborted, neither.
  for (const Operation later : {BTR_END_TRANSACTION, BTR_ABORT_TRANSACTION}) {
    SCOPED_TRACE(later);
    start_over({card(1), card(2)});
    {
      // The insert of the control record fails first, and then the abort that should undo the
      // marks. Whether these will stand is now open, so the run keeps both files and names them.
      RecordManagerFaults faults{[](const RecordManagerCall& call) {
        const bool control_insert =
            call.operation == BTR_INSERT && call.file.ends_with("VORPA27.DAT");
        return control_insert || call.operation == BTR_ABORT_TRANSACTION ? BTR_STATUS_IO_ERROR
                                                                         : BTR_STATUS_SUCCESS;
      }};
      EXPECT_EQ(run(),
                "Error al grabar control de exportaciones. No se ha podido anular la "
                "transacci\xF3n. Quedan: " +
                    WAITING_EXPORT + ", " + TEMPORARY_FILE);
    }
    EXPECT_THAT(take_reports(), ElementsAre("VORPA27 2 2"));
    EXPECT_THAT(files_in(TEMPORARY_FOLDER),
                ElementsAre("0001000700000007.txt", "0001000700000007_Altas.Txt"));
    EXPECT_THAT(card_numbers_in(TEMPORARY_FILE),
                ElementsAre("9000000000000001", "9000000000000002"));

    // While the transaction stays open, no run of the station begins.
    EXPECT_EQ(run(), "No se ha podido iniciar la transacci\xF3n");
    EXPECT_EQ(files_in(TEMPORARY_FOLDER).size(), 2U);

    end_stations_transaction(common_area, later);
    // Committed, the marks stand and the waiting export belongs to them. Aborted, the cards wait
    // again and the next run exports them anew. Either way there is one file with two cards.
    EXPECT_EQ(card_statuses(), later == BTR_END_TRANSACTION ? "66" : "33");
    EXPECT_EQ(run(), "");
    EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
    EXPECT_EQ(expect_cards_and_files_to_agree(), 2);
  }
}

TEST_F(CardExport, AFailedExportWhoseAbortFailsKeepsItsLinesUntilTheNextRunKnowsTheMarks) {
  // Three ways for the export to remain incomplete after the marks: a write, the close, and a read
  // of the temporary file. `nth` 2 in the first case goes past the header to the first card's
  // line.
  const struct {
    unsigned operation;
    std::string file;
    int nth;
    std::string failure;
  } cases[] = {
      {RT_FILE_WRITE, WAITING_EXPORT, 2,
       "Error al grabar registro de una tarjeta"},  // not the header
      {RT_FILE_CLOSE, WAITING_EXPORT, 1, "Error al cerrar archivo con tarjetas"},
      {RT_FILE_READ_NEXT, TEMPORARY_FILE, 2, "Error al leer archivo temporal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure);
    start_over();
    {
      int calls = 0;
      FileHandlerFaults faults{[&](unsigned operation, std::string_view name) {
        return operation == c.operation && name == c.file && ++calls == c.nth ? "30" : "";
      }};
      RecordManagerFaults abort_fails{[](const RecordManagerCall& call) {
        return call.operation == BTR_ABORT_TRANSACTION ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      EXPECT_EQ(run(), c.failure + ". No se ha podido anular la transacci\xF3n. Quedan: " +
                           WAITING_EXPORT + ", " + TEMPORARY_FILE);
    }
    // The export is not whole, so the temporary file is the one place that has the lines of all
    // three cards.
    EXPECT_THAT(card_numbers_in(TEMPORARY_FILE),
                ElementsAre("9000000000000001", "9000000000000002", "9000000000000003"));

    // A later program of the process commits, and the marks stand with their lines in no export.
    end_stations_transaction(common_area, BTR_END_TRANSACTION);
    ASSERT_EQ(card_statuses(), "666");
    // The cards are marked, so this run would not find them among the waiting ones. It has to
    // export them from the lines that were kept.
    EXPECT_EQ(run(), "");
    EXPECT_EQ(expect_cards_and_files_to_agree(), 3);
    EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
    EXPECT_EQ(counted_cards(), 3);
  }
}

TEST_F(CardExport, AWaitingExportWhoseNumberAnotherGroupTookGoesOutUnderTheNextFreeOne) {
  store<CardFile>({card(1), card(2), card(3), card(9, "0008")});
  // Killed as it renames: committed, and the whole export waits.
  ASSERT_TRUE(killed_at_call({"RENAME"}, 1, [&] { run_unchecked(); }));
  ASSERT_EQ(card_statuses(), "6663");
  EXPECT_EQ(run("008"), "");  // the day's first export of its group: 0001, which the name holds
  ASSERT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));

  EXPECT_EQ(run(), "");
  EXPECT_THAT(files_in(EXPORT_FOLDER),
              ElementsAre("20240315_0001_Altas.Txt", "20240315_0002_Altas.Txt"));
  const Strings other_group = lines_of(FIRST_EXPORT);
  ASSERT_EQ(other_group.size(), 2U);
  EXPECT_EQ(other_group[1].substr(172, 16), "9000000000000009");
  const Strings moved = lines_of(EXPORT_FOLDER + "20240315_0002_Altas.Txt");
  ASSERT_EQ(moved.size(), 4U);
  // The header is rewritten along with the name: the sequence in it is now 0002, and the
  // reference, the date and the count stay.
  EXPECT_EQ(moved[0], "1000000123456202403150002000003");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(moved[i].substr(172, 16), card(i).card_number.view());
  EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());
  EXPECT_EQ(card_statuses(), "6666");
}

TEST_F(CardExport, ExportsOnASuiteThatAnswersAnotherCodeForAMissingFile) {
  // Carries out the call and then turns whatever failure it answered into "35". A program that
  // looked for one particular code for a file that is not there would take this for an error and
  // stop.
  const auto missing_as_35 = [](std::size_t result) {
    return [result](Call& call) {
      call.forward();
      if (call.at<CallResult>(result) != RESULT_SUCCESS) call.at<CallResult>(result) = "35";
    };
  };
  Interceptor exist{"EXIST", missing_as_35(1)};
  Interceptor removal{"REMOVE", missing_as_35(1)};
  store<CardFile>({card(1), card(2)});
  EXPECT_EQ(run(), "");
  store<CardFile>({card(3)});
  // The second export must find 0001 taken and 0002 free, although EXIST now answers the free name
  // with another code.
  EXPECT_EQ(run(), "");
  EXPECT_THAT(files_in(EXPORT_FOLDER),
              ElementsAre("20240315_0001_Altas.Txt", "20240315_0002_Altas.Txt"));
  EXPECT_EQ(expect_cards_and_files_to_agree(), 3);
}

TEST_F(CardExport, ACommitThatAnswersFailureButWasMadeGoesOut) {
  store<CardFile>({card(1), card(2)});
  // The commit takes effect and is then answered as failed. The marks are in the file after that,
  // so the export has to go out: holding it back would leave two marked cards in no export.
  Interceptor made_but_failed{"TRANSAC", [](Call& call) {
                                call.forward();
                                if (call.at<OperationCode>(1).value() == BTR_END_TRANSACTION) {
                                  call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
                                }
                              }};
  EXPECT_EQ(run(), "");
  EXPECT_EQ(expect_cards_and_files_to_agree(), 2);
  EXPECT_EQ(counted_cards(), 2);
}

// Where the abort that follows a failed commit fails too, the transaction may still hold the marks,
// and a card read again shows its own: both files stay, for the next run to settle once the
// transaction has ended, committed or not.
TEST_F(CardExport, ACommitWhoseAbortFailsTooKeepsAndNamesBothFiles) {
  for (const Operation later : {BTR_END_TRANSACTION, BTR_ABORT_TRANSACTION}) {
    SCOPED_TRACE(later);
    start_over({card(1), card(2)});
    {
      RecordManagerFaults faults{[](const RecordManagerCall& call) {
        // Neither the commit nor the abort is carried out, so the transaction stays open until
        // `end_stations_transaction` ends it one way or the other.
        const bool ends =
            call.operation == BTR_END_TRANSACTION || call.operation == BTR_ABORT_TRANSACTION;
        return ends ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      EXPECT_EQ(run(),
                "No se ha podido confirmar la exportaci\xF3n. No se ha podido anular la "
                "transacci\xF3n. Quedan: " +
                    WAITING_EXPORT + ", " + TEMPORARY_FILE);
    }
    EXPECT_THAT(files_in(EXPORT_FOLDER), IsEmpty());

    end_stations_transaction(common_area, later);
    EXPECT_EQ(run(), "");
    EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
    EXPECT_EQ(expect_cards_and_files_to_agree(), 2);
    EXPECT_EQ(counted_cards(), 2);
  }
}

TEST_F(CardExport, ARenamingThatAnswersFailureButWasMadeLeavesTheExportInPlace) {
  store<CardFile>({card(1), card(2)});
  // The file has its final name although the answer says failure. Setting the marks back at this
  // point would send the cards out a second time.
  Interceptor made_but_failed{"RENAME", [](Call& call) {
                                call.forward();
                                call.at<CallResult>(2) = "30";
                              }};
  EXPECT_EQ(run(), "");
  EXPECT_EQ(expect_cards_and_files_to_agree(), 2);
}

TEST_F(CardExport, ARenamingMadeButAnsweredFailureThatNoTestCanTellKeepsTheMarks) {
  // EXIST errs on both names, and so, in the second case, does the file handler's open.
  for (const bool open_errs : {false, true}) {
    SCOPED_TRACE(open_errs);
    start_over();
    {
      Interceptor made_but_failed{"RENAME", [](Call& call) {
                                    call.forward();
                                    call.at<CallResult>(2) = "30";
                                  }};
      const auto is_export = [](std::string_view name) {
        return name == WAITING_EXPORT || name == FIRST_EXPORT;
      };
      // Stays true from the first EXIST call after the renaming. The tests that the run makes
      // before it, to find a free number, are answered as usual.
      bool renamed = false;
      Interceptor exist{"EXIST", [&](Call& call) {
                          call.forward();
                          renamed = renamed || exists(FIRST_EXPORT);
                          if (renamed && is_export(without_trailing_blanks(call.text(0)))) {
                            call.at<CallResult>(1) = "99";
                          }
                        }};
      // The open for input is the run's second way to look for a file. It fails in the second case
      // alone, and also only once the renaming has been made.
      FileHandlerFaults opens{[&](unsigned operation, std::string_view name) {
        return open_errs && renamed && operation == RT_FILE_OPEN_INPUT && is_export(name) ? "30"
                                                                                          : "";
      }};
      // Where the open still works, it shows that the export is in place, and the run ends without
      // a message. Where both tests err, the run cannot know, so it keeps the marks and gives both
      // names.
      EXPECT_EQ(run(), open_errs ? "No se ha podido renombrar archivo con tarjetas. Exportaci\xF3n "
                                   "completa en: " +
                                       WAITING_EXPORT + ", que debe llamarse: " + FIRST_EXPORT
                                 : "");
    }
    EXPECT_EQ(card_statuses(), "666");
    EXPECT_EQ(counted_cards(), 3);
    EXPECT_EQ(run(), "");
    EXPECT_EQ(expect_cards_and_files_to_agree(), 3);
    EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
  }
}

TEST_F(CardExport, ACutShortRunsCardThatCannotBeSetBackKeepsTheListOfItsCards) {
  common_area.transaction_mode = "2";
  store<CardFile>({card(1), card(2), card(3)});
  // Killed as the export's header is written: every card is marked, the export is begun, and only
  // the temporary file lists them all.
  int opening = 0;
  {
    int calls = 0;
    // A first run, without faults, counts the calls of the file handler up to the one that creates
    // the export. The test on `opening` keeps the first such call. The next call is the write of
    // the header, where the real run is killed.
    FileHandlerFaults count{[&](unsigned operation, std::string_view name) {
      ++calls;
      if (operation == RT_FILE_OPEN_OUTPUT && name == WAITING_EXPORT && opening == 0) {
        opening = calls;
      }
      return "";
    }};
    run_unchecked();
  }
  start_over();
  ASSERT_TRUE(killed_at_call({"EXTFH"}, opening + 1, [&] { run_unchecked(); }));
  ASSERT_EQ(card_statuses(), "666");
  ASSERT_THAT(files_in(EXPORT_FOLDER), IsEmpty());
  ASSERT_TRUE(exists(WAITING_EXPORT));
  {
    // The next run tries to set the cards back, since the export was only begun, and fails at the
    // first of them.
    RecordManagerFaults first_set_back{[updates = 0](const RecordManagerCall& call) mutable {
      return call.operation == BTR_UPDATE && ++updates == 1 ? BTR_STATUS_IO_ERROR
                                                            : BTR_STATUS_SUCCESS;
    }};
    EXPECT_EQ(run(), "Error al desmarcar una tarjeta. Quedan: " + TEMPORARY_FILE);
  }
  EXPECT_THAT(take_reports(), ElementsAre("VORPA26 3 2"));
  EXPECT_THAT(card_numbers_in(TEMPORARY_FILE),
              ElementsAre("9000000000000001", "9000000000000002", "9000000000000003"));
  // Nothing may be cleared away while a card of the list is still marked: without the list the
  // next run could not tell which cards these were.
  EXPECT_TRUE(exists(WAITING_EXPORT));
  EXPECT_EQ(card_statuses(), "666");

  EXPECT_EQ(run(), "");
  EXPECT_EQ(expect_cards_and_files_to_agree(), 3);
  EXPECT_EQ(counted_cards(), 3);
}

TEST_F(CardExport, AnotherStationLeavesTheWaitingFilesOfAStationCutShort) {
  store<CardFile>({card(1), card(2), card(3)});
  // Killed as it commits: the whole export waits, and no card is marked.
  ASSERT_TRUE(killed_at_call({"TRANSAC"}, 2, [&] { run_unchecked(); }));
  ASSERT_EQ(card_statuses(), "333");
  const Strings left{"0001000700000007.txt", "0001000700000007_Altas.Txt"};
  ASSERT_EQ(files_in(TEMPORARY_FOLDER), left);

  // The names of the temporary files contain the station, so station 8 works beside those of
  // station 7. It exports the three cards, which wait again.
  common_area.station_number = 8;
  EXPECT_EQ(run(), "");
  EXPECT_EQ(files_in(TEMPORARY_FOLDER), left);
  EXPECT_EQ(card_statuses(), "666");

  // The cut-short run's cards have gone out since, marked by another station.
  common_area.station_number = 7;
  // Station 7 finds its own files from the cut-short run, but the cards now carry another
  // station's marks. It removes the files and must not export the cards again.
  EXPECT_EQ(run(), "");
  EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());
  EXPECT_EQ(expect_cards_and_files_to_agree(), 3);
  EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
}

/// What a bank must get of cards 1 to 3.
const std::map<std::string, int> EACH_OF_THREE_ONCE{
    {"9000000000000001", 1}, {"9000000000000002", 1}, {"9000000000000003", 1}};

/// The cards' numbers in each export file, and how many exports hold each card.
std::map<std::string, int> exports_per_card(const std::string& folder) {
  std::map<std::string, int> exports;
  for (const std::string& name : Installation::files_in(folder)) {
    const std::string bytes = Installation::read_file(folder + name);
    // Begins after the header's line feed. In a file without any line feed `npos + 1` wraps to 0,
    // and the loop ends at once.
    for (std::size_t at = bytes.find('\n') + 1, end;
         (end = bytes.find('\n', at)) != std::string::npos; at = end + 1) {
      ++exports[bytes.substr(at + 172, 16)];
    }
  }
  return exports;
}

class TwoStationCardExport : public CardExport {
 protected:
  /// The control file is there, as on any day but the installation's first, or the two stations
  /// meet it missing, and both have the module create it.
  void start_over_with_control_file(bool control_file_is_there = true) {
    start_over();
    if (!control_file_is_there) return;
    // The record is another group's, 0009, so it makes the file exist without adding to group
    // 0007, whose record comes before it in key order.
    store<CardExportControlFile>(
        {from_text<CardExportControlRecord>("0001000920240315000000010001000000000000")});
  }
};

TEST_F(TwoStationCardExport, WithoutTransactionsNeverExportOneCardTwice) {
  common_area.transaction_mode = "2";
  const std::string station_7_message = R"(D:\message.txt)";
  for (const bool control_file_is_there : {true, false}) {
    SCOPED_TRACE(control_file_is_there);
    int points = 0;
    // Station 7 is stopped before its first call, then in a new round before its second, and so
    // on, so that station 8 comes in between any two of its steps.
    for (int hold = 1;; ++hold) {
      SCOPED_TRACE(hold);
      start_over_with_control_file(control_file_is_there);
      // Station 7 stops at its hold-th call, station 8 exports meanwhile, and station 7 goes on.
      int held[2];
      int go_on[2];
      ASSERT_EQ(pipe(held) + pipe(go_on), 0);
      const auto station_7 = start_other_station([&] {
        int calls = 0;
        std::list<Interceptor> holds;
        for (const char* name : {"_BTRV", "EXTFH", "RENAME", "REMOVE"}) {
          holds.emplace_back(name, [&](Call& call) {
            char signal = 'h';
            // The read blocks until the test lets the station go on. When either pipe fails the
            // process leaves at once with code 2, which the check of its exit code then shows.
            if (++calls == hold &&
                (write(held[1], &signal, 1) != 1 || read(go_on[0], &signal, 1) != 1)) {
              std::_Exit(2);
            }
            call.forward();
          });
        }
        run_unchecked();
        holds.clear();
        write_file(station_7_message, std::string{common_area.message_text.trimmed()});
        return common_area.error_flag == "0" ? 0 : 1;
      });
      // The test must close its copy of the writing end. Otherwise the read below would wait for
      // ever when station 7 finishes without having been held.
      close(held[1]);
      char signal = 0;
      // A byte means that station 7 has stopped. The end of the pipe means that its run had fewer
      // than `hold` calls, and then this is the last round.
      const bool was_held = read(held[0], &signal, 1) == 1;
      if (was_held) {
        common_area.station_number = 8;
        EXPECT_EQ(run(), "");
        common_area.station_number = 7;
        ASSERT_EQ(write(go_on[1], &signal, 1), 1);
      }
      // Calling `station_7` waits for the process and gives its exit code. The message it left in
      // the file explains a failure.
      EXPECT_EQ(station_7(), 0) << read_file(station_7_message);
      close(held[0]);
      close(go_on[0]);
      close(go_on[1]);
      if (!was_held) break;
      ++points;

      EXPECT_EQ(exports_per_card(EXPORT_FOLDER), EACH_OF_THREE_ONCE);
      EXPECT_EQ(card_statuses(), "666");
      EXPECT_EQ(counted_cards(), 3);
      EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());
    }
    start_over_with_control_file(control_file_is_there);
    // One hold for each call of a run on its own, so no point was passed over.
    EXPECT_EQ(points, calls_of_a_whole_run());
  }
}

TEST_F(TwoStationCardExport, AControlRecordWrittenMeanwhileKeepsWhatTheOtherWriteCounted) {
  common_area.transaction_mode = "2";
  start_over();
  // The group has already exported one card today, under 0001, so the control record is updated
  // and not inserted.
  store<CardExportControlFile>(
      {from_text<CardExportControlRecord>("0001000720240315000000010001000000000000")});
  int held[2];
  int go_on[2];
  ASSERT_EQ(pipe(held) + pipe(go_on), 0);
  // Station 7 stops at its control record's update, after its three marks and the record's last
  // reading.
  const auto station_7 = start_other_station([&] {
    int updates = 0;
    Interceptor hold{"_BTRV", [&](Call& call) {
                       char signal = 'h';
                       // The first three updates are the marks, so the fourth is the control
                       // record's. Its new total has been worked out by then from what was last
                       // read.
                       if (call.at<Binary16>(0).value() == BTR_UPDATE && ++updates == 4 &&
                           (write(held[1], &signal, 1) != 1 || read(go_on[0], &signal, 1) != 1)) {
                         std::_Exit(2);
                       }
                       call.forward();
                     }};
    run_unchecked();
    return common_area.error_flag == "0" ? 0 : 1;
  });
  close(held[1]);
  char signal = 0;
  ASSERT_EQ(read(held[0], &signal, 1), 1);

  // Meanwhile another station's export of the day counts its two cards.
  common_area.station_number = 8;
  FileModule<CardExportControlFile> control_module{common_area, OPEN_MODE_NORMAL};
  auto control = from_text<CardExportControlRecord>("0001000720240315");
  EXPECT_EQ(control_module.get_equal(control), BTR_STATUS_SUCCESS);
  // One card from before and two of station 8 make 3.
  control.exported_card_total = 3;
  control.export_sequence = 2;
  EXPECT_EQ(control_module.update(control), BTR_STATUS_SUCCESS);
  common_area.station_number = 7;

  ASSERT_EQ(write(go_on[1], &signal, 1), 1);
  EXPECT_EQ(station_7(), 0);
  close(held[0]);
  close(go_on[0]);
  close(go_on[1]);
  EXPECT_EQ(card_statuses(), "666");
  // The total must be 3 + 3 = 6. Station 7 had read a total of 1, and if it simply wrote its own
  // sum, 4, the two cards of station 8 would be lost from the count. So it has to read the record
  // again and add to what it finds.
  EXPECT_THAT(controls(), ElementsAre("0001000720240315000000060002000000000000"));
}

// The opposite of a fault that prevents a change: the change is there, and the program is told
// that it is not. Whatever it then does, the next run must leave each card in one export.
TEST_F(CardExport, AChangeMadeButAnsweredFailureLeavesEveryCardToOneExportAfterTheRerun) {
  const std::set<unsigned> changes{BTR_INSERT, BTR_UPDATE, BTR_DELETE};
  const std::set<unsigned> ends{BTR_BEGIN_CONCURRENT_TRANSACTION, BTR_END_TRANSACTION,
                                BTR_ABORT_TRANSACTION};
  for (const char* transaction_mode : {"", "2"}) {
    SCOPED_TRACE(transaction_mode);
    common_area.transaction_mode = transaction_mode;
    int points = 0;
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(failing);
      start_over();
      int calls = 0;
      {
        // Each change of a file, commit, abort, renaming and removal is carried out, and then
        // answered failure.
        std::list<Interceptor> liars;
        liars.emplace_back("_BTRV", [&](Call& call) {
          call.forward();
          if (changes.contains(call.at<Binary16>(0).value()) && ++calls == failing) {
            call.at<Binary16>(1) = BTR_STATUS_IO_ERROR;
          }
        });
        liars.emplace_back("TRANSAC", [&](Call& call) {
          call.forward();
          if (ends.contains(call.at<OperationCode>(1).value()) && ++calls == failing) {
            call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
          }
        });
        for (const char* name : {"RENAME", "REMOVE"}) {
          liars.emplace_back(name, [&, name](Call& call) {
            call.forward();
            if (++calls == failing)
              call.at<CallResult>(std::string_view{name} == "RENAME" ? 2 : 1) = "30";
          });
        }
        run_unchecked();
      }
      if (calls < failing) break;
      ++points;
      take_reports();
      // The first run may end with or without an error, which is why it is not checked. This one
      // has to succeed.
      EXPECT_EQ(run(), "");
      EXPECT_EQ(exports_per_card(EXPORT_FOLDER), EACH_OF_THREE_ONCE);
      EXPECT_EQ(card_statuses(), "666");
    }
    EXPECT_GT(points, 0);
  }
}

/// Runs of three cards killed at each call of the record manager, the file handler and the file
/// utilities, the notices' included.
class KilledCardExport : public CardExport {
 protected:
  /// Walks the kill points, from a fresh start each, and gives how many it walked. After each
  /// kill the export is run again, as its caller would.
  template <class Check, class CheckRerun>
  int walk_kill_points(Check check_what_is_left, CheckRerun check_what_the_rerun_leaves) {
    // Killed at call n, checked, run again and checked again, for each n until a run gets to its
    // end without being killed.
    int n = 1;
    for (;; ++n) {
      SCOPED_TRACE(n);
      start_over();
      if (!killed_at_call({"_BTRV", "EXTFH", "RENAME", "REMOVE"}, n, [&] { run_unchecked(); })) {
        break;
      }
      check_what_is_left();
      // The rerun must settle what the kill left without help, and leave no temporary file behind.
      EXPECT_EQ(run(), "");
      EXPECT_THAT(files_in(TEMPORARY_FOLDER), IsEmpty());
      check_what_the_rerun_leaves();
    }
    const int walked = n - 1;
    start_over();
    // Fails when a kill point was passed over, or when a run that was to be killed made other
    // calls than a run left alone.
    EXPECT_EQ(walked, calls_of_a_whole_run());
    return walked;
  }

  /// The cards' numbers in a file that holds a header and as many lines as it counts.
  static Strings cards_in_whole_export(const std::string& name) {
    // For a file that is empty or whose count does not fit its lines it gives "partial", which
    // equals no list of cards and is easy to read in a failed comparison.
    const Strings lines = lines_of(name);
    Strings numbers;
    if (lines.empty() || std::stoul(lines[0].substr(25)) != lines.size() - 1) return {"partial"};
    for (std::size_t i = 1; i < lines.size(); ++i) numbers.push_back(lines[i].substr(172, 16));
    return numbers;
  }

  const Strings all_three{"9000000000000001", "9000000000000002", "9000000000000003"};
};

TEST_F(KilledCardExport, WithTransactionsLeavesNothingOrEveryCardMarkedInAWholeExport) {
  int before_commit = 0;
  int waiting = 0;
  int in_place = 0;
  const int walked = walk_kill_points(
      [&] {
        // Before the commit a kill undoes everything in the database: marks, control record and
        // notices. Files may be left in the temporary folder, but no export has its final name.
        if (card_statuses() == "333") {
          ++before_commit;
          EXPECT_THAT(controls(), IsEmpty());
          EXPECT_THAT(notice_headings(), IsEmpty());
          EXPECT_THAT(files_in(EXPORT_FOLDER), IsEmpty());
          return;
        }
        // After the commit all of it is there at once. Anything in between, such as two marks of
        // three, fails here.
        EXPECT_EQ(card_statuses(), "666");
        EXPECT_THAT(controls(), ElementsAre("0001000720240315000000030001000000000000"));
        EXPECT_THAT(notice_headings(), ElementsAre("VORPA26 01 VORPT59", "VORPA26 01 VORPT59",
                                                   "VORPA26 01 VORPT59", "VORPA27 00 VORPT59"));
        if (files_in(EXPORT_FOLDER).empty()) {
          ++waiting;  // between the commit and the renaming
          EXPECT_EQ(cards_in_whole_export(WAITING_EXPORT), all_three);
        } else {
          ++in_place;
          EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
          EXPECT_EQ(cards_in_whole_export(FIRST_EXPORT), all_three);
          EXPECT_FALSE(exists(WAITING_EXPORT));
        }
      },
      [&] {
        // The cards are in one export whatever the kill left.
        EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
        EXPECT_EQ(cards_in_whole_export(FIRST_EXPORT), all_three);
        EXPECT_EQ(card_statuses(), "666");
        EXPECT_EQ(counted_cards(), 3);
      });
  EXPECT_GT(before_commit, 0);
  // The temporary file's close and removal, which come before the renaming, the open for input
  // that shows the name free, and the renaming itself. No call that is a kill point comes after it.
  EXPECT_EQ(waiting, 4);
  EXPECT_EQ(in_place, 0);
  // Each kill falls into one of the three states.
  EXPECT_EQ(walked, before_commit + waiting + in_place);
}

TEST_F(KilledCardExport, WithoutTransactionsLeavesEveryCardToOneExportAfterTheRerun) {
  common_area.transaction_mode = "2";
  int marked_with_lines_gathered = 0;
  int whole_export_waiting = 0;
  const int walked = walk_kill_points(
      [&] {
        // Without a transaction each mark stands as soon as it is made, so a kill can leave 0, 1,
        // 2 or 3 of them, but none out of order.
        const std::string statuses = card_statuses();
        // The cards are marked in their order, and each is announced after its mark.
        EXPECT_THAT((std::set<std::string>{"333", "633", "663", "666"}), Contains(statuses));
        const auto marked = static_cast<std::size_t>(std::ranges::count(statuses, '6'));
        // One notice at most for each mark, and one for the control record.
        EXPECT_LE(notice_headings().size(), marked + 1);

        if (!files_in(EXPORT_FOLDER).empty()) {
          EXPECT_THAT(files_in(EXPORT_FOLDER), ElementsAre("20240315_0001_Altas.Txt"));
          EXPECT_EQ(cards_in_whole_export(FIRST_EXPORT), all_three);
          EXPECT_EQ(statuses, "666");
          return;
        }
        // With no card marked, nothing is owed to a later run.
        if (marked == 0) return;
        // The lines are all in the temporary file before the first mark, until the whole export
        // has them.
        if (exists(TEMPORARY_FILE)) {
          ++marked_with_lines_gathered;
          EXPECT_EQ(card_numbers_in(TEMPORARY_FILE), all_three);
        } else {
          ++whole_export_waiting;
          EXPECT_EQ(cards_in_whole_export(WAITING_EXPORT), all_three);
          EXPECT_EQ(statuses, "666");
        }
      },
      [&] {
        // Every card goes out in exactly one export.
        std::multiset<std::string> exported;
        for (const std::string& name : files_in(EXPORT_FOLDER)) {
          for (const std::string& number : cards_in_whole_export(EXPORT_FOLDER + name)) {
            exported.insert(number);
          }
        }
        EXPECT_EQ(exported, std::multiset<std::string>(all_three.begin(), all_three.end()));
        EXPECT_EQ(card_statuses(), "666");
        EXPECT_EQ(counted_cards(), 3);
      });
  EXPECT_GT(marked_with_lines_gathered, 0);
  // The open for input that shows the export's name free, and the renaming, which come after the
  // temporary file's removal.
  EXPECT_EQ(whole_export_waiting, 2);
  EXPECT_GT(walked, 0);
}

/// The export of cards 1 and 2 fails at its close, and card 1 cannot be set back.
class UnfinishedCardExport : public CardExport {
 protected:
  // Without transactions, so each mark has to be set back by an update of its own, and a single
  // one of these can fail.
  UnfinishedCardExport() {
    common_area.transaction_mode = "2";
    start_over({card(1), card(2)});
  }

  // Faults on the kept file are left to the caller. The fixed ones are the close of the export,
  // which fails, and the first set back.
  std::string run_with_kept_file_faults(const FileHandlerFaults::Decision& kept_file_fault) {
    FileHandlerFaults faults{[&](unsigned operation, std::string_view name) {
      if (name.starts_with(KEPT_FILE)) return kept_file_fault(operation, name);
      return std::string_view{operation == RT_FILE_CLOSE && name == WAITING_EXPORT ? "34" : ""};
    }};
    // The name arrives with trailing blanks, hence `starts_with` in `removal_fails`. A refused
    // removal is not carried out at all, so the file stays.
    Interceptor not_removed{"REMOVE", [&](Call& call) {
                              if (!removal_fails(call.text(0))) return call.forward();
                              call.at<CallResult>(1) = "02";
                            }};
    int updates = 0;
    RecordManagerFaults first_set_back{[&](const RecordManagerCall& call) {
      // Updates 1 and 2 are the marks, so the third is the set back of card 1. Card 2 is set back
      // by the fourth, which gives "63".
      return call.operation == BTR_UPDATE && ++updates == 3 ? BTR_STATUS_IO_ERROR
                                                            : BTR_STATUS_SUCCESS;
    }};
    const std::string message = run();
    EXPECT_THAT(take_reports(), ElementsAre("VORPA26 3 2"));
    EXPECT_EQ(card_statuses(), "63");
    EXPECT_THAT(controls(), IsEmpty());
    return message;
  }

  bool removal_fails(std::string_view name) const {
    return (waiting_export_stays && name.starts_with(WAITING_EXPORT)) ||
           (kept_file_stays && name.starts_with(KEPT_FILE));
  }

  bool waiting_export_stays = true;  ///< Whether a removal of the unfinished export fails.
  bool kept_file_stays = false;      ///< Whether a removal of the kept file fails.

  /// Under the user's number and the time, which the next run of the station leaves alone.
  const std::string KEPT_FILE = TEMPORARY_FOLDER + "0000004209073025.txt";
  const std::string MESSAGE_START =
      "Error al cerrar archivo con tarjetas. Archivo incompleto: " + WAITING_EXPORT +
      ". Quedan tarjetas marcadas sin exportar: ";
};

TEST_F(UnfinishedCardExport, KeepsAndNamesTheLinesOfTheCardsStillMarked) {
  EXPECT_EQ(run_with_kept_file_faults([](unsigned, std::string_view) { return ""; }),
            MESSAGE_START + KEPT_FILE);
  EXPECT_THAT(files_in(TEMPORARY_FOLDER),
              ElementsAre("0000004209073025.txt", "0001000700000007_Altas.Txt"));
  // The line of card 2 is not kept, since that card waits again and goes out with the next run.
  EXPECT_THAT(card_numbers_in(KEPT_FILE), ElementsAre("9000000000000001"));

  // A run that starts in the same hundredth of a second leaves the kept file alone.
  EXPECT_EQ(run(), "");
  EXPECT_THAT(card_numbers_in(KEPT_FILE), ElementsAre("9000000000000001"));
  EXPECT_EQ(card_statuses(), "66");
}

TEST_F(UnfinishedCardExport,
       KeepsFromTheWaitingExportTheLineOfACardStillMarkedAfterARefusedRenaming) {
  std::filesystem::remove(path_of(EXPORT_FOLDER));
  {
    int updates = 0;
    // Updates of the cards alone are counted, because the control record is updated too. The first
    // two are the marks and the third sets card 1 back, so card 2 is the one that stays marked.
    RecordManagerFaults second_set_back{[&](const RecordManagerCall& call) {
      return call.operation == BTR_UPDATE && call.file.ends_with("VORPA26.DAT") && ++updates == 4
                 ? BTR_STATUS_IO_ERROR
                 : BTR_STATUS_SUCCESS;
    }};
    EXPECT_EQ(run(),
              "No se ha podido renombrar archivo con tarjetas. Quedan tarjetas marcadas sin "
              "exportar: " +
                  KEPT_FILE);
  }
  EXPECT_THAT(take_reports(), ElementsAre("VORPA26 3 2"));
  EXPECT_EQ(card_statuses(), "36");
  // The export's two cards were counted, and the one that was set back is taken off again.
  EXPECT_EQ(counted_cards(), 1);
  // The temporary file went before the renaming: the line comes from the waiting export, which
  // goes.
  EXPECT_THAT(files_in(TEMPORARY_FOLDER), ElementsAre("0000004209073025.txt"));
  EXPECT_THAT(card_numbers_in(KEPT_FILE), ElementsAre("9000000000000002"));
}

TEST_F(UnfinishedCardExport, KeepsTheLinesOfTheCardsStillMarkedByTheirPlace) {
  // In the lines, a line break in a number is a blank: the two broken numbers look alike there.
  CardRecord broken_by_lf = card(1);
  // A line feed or carriage return inside the number. In the card file the two numbers differ, and
  // in the lines both read "90000000 0000001".
  broken_by_lf.card_number = std::string_view{"90000000\n0000001"};
  CardRecord broken_by_cr = card(2);
  broken_by_cr.card_number = std::string_view{"90000000\r0000001"};
  // The card with the line feed comes first in the key order both times, so it is the one that
  // cannot be set back. Next to its double, a search by number would keep two lines or the wrong
  // one. The place in the list decides.
  for (const CardRecord& second : {card(2), broken_by_cr}) {
    SCOPED_TRACE(second.card_number.view());
    start_over({broken_by_lf, second});
    EXPECT_EQ(run_with_kept_file_faults([](unsigned, std::string_view) { return ""; }),
              MESSAGE_START + KEPT_FILE);
    EXPECT_THAT(card_numbers_in(KEPT_FILE), ElementsAre("90000000 0000001"));
    std::filesystem::remove(path_of(WAITING_EXPORT));
  }
}

TEST_F(UnfinishedCardExport, NamesTheStillMarkedCardsWhoseLinesNoFileHolds) {
  start_over({card(1), card(2), card(3)});
  // The temporary file's last line, card 3's, is gone when the file is first read.
  bool lost_last_line = false;
  FileHandlerFaults faults{[&](unsigned operation, std::string_view name) -> std::string_view {
    // The test for the file's existence passes over the opens that merely look for an earlier
    // run's file, and `exchange` makes the change happen once.
    if (name == TEMPORARY_FILE && operation == RT_FILE_OPEN_INPUT && exists(TEMPORARY_FILE) &&
        !std::exchange(lost_last_line, true)) {
      std::string bytes = read_file(TEMPORARY_FILE);
      // The search starts before the last line feed and finds the one that ends the line before.
      // Everything after it is erased.
      bytes.erase(bytes.rfind('\n', bytes.size() - 2) + 1);
      write_file(TEMPORARY_FILE, bytes);
    }
    return "";
  }};
  int updates = 0;
  RecordManagerFaults set_backs_of_1_and_3{[&](const RecordManagerCall& call) {
    if (call.operation != BTR_UPDATE) return BTR_STATUS_SUCCESS;
    ++updates;
    // The updates 1 to 3 mark the cards and 4 to 6 set them back, so cards 1 and 3 stay marked and
    // card 2 waits again.
    return updates == 4 || updates == 6 ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
  }};
  // Card 1's line can still be kept in a file. Card 3's is in no file, so the message gives its
  // number: otherwise nobody could tell which card is marked without having been sent.
  EXPECT_EQ(run(),
            "Error al leer archivo temporal. Quedan tarjetas marcadas sin exportar: " + KEPT_FILE +
                ". Quedan tarjetas marcadas sin l\xEDnea guardada: 9000000000000003");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA26 3 2", "VORPA26 3 2"));
  EXPECT_EQ(card_statuses(), "636");
  EXPECT_THAT(files_in(TEMPORARY_FOLDER), ElementsAre("0000004209073025.txt"));
  EXPECT_THAT(card_numbers_in(KEPT_FILE), ElementsAre("9000000000000001"));
}

TEST_F(UnfinishedCardExport, NamesAsManyCardsAsTheMessageHoldsAndCountsTheOthers) {
  const std::string start =
      "Error al leer archivo temporal. Quedan tarjetas marcadas sin exportar: " + KEPT_FILE +
      ". Quedan tarjetas marcadas sin l\xEDnea guardada: ";
  // A message holds 200 characters. Names are given as long as the rest still fits, and then the
  // others are counted: with 11 lines lost, one name and "y 10" stand for all of them.
  const struct {
    int lines_lost;
    std::string names;
  } cases[] = {
      {1, "9000000000000002"},
      {2, "9000000000000002, 9000000000000003"},  // 196 characters
      {3, "9000000000000002 y 2 m\xE1s"},         // the second card would leave no room to count
      {11, "9000000000000002 y 10 m\xE1s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines_lost);
    // Every card's mark stays, and the temporary file has lost the lines of all but card 1 when
    // it is read.
    std::vector<CardRecord> cards;
    for (int number = 1; number <= c.lines_lost + 1; ++number) cards.push_back(card(number));
    start_over(cards);
    FileHandlerFaults faults{[&](unsigned operation, std::string_view name) -> std::string_view {
      if (name == TEMPORARY_FILE && operation == RT_FILE_OPEN_INPUT && exists(TEMPORARY_FILE)) {
        const std::string bytes = read_file(TEMPORARY_FILE);
        // Keeps the first line. This may happen at several opens without harm, since cutting the
        // file again changes nothing.
        write_file(TEMPORARY_FILE, bytes.substr(0, bytes.find('\n') + 1));
      }
      return "";
    }};
    int updates = 0;
    RecordManagerFaults set_backs{[&](const RecordManagerCall& call) {
      // The first `lines_lost + 1` updates are the marks, and each one after that is a set back,
      // which fails. So all the cards stay marked.
      return call.operation == BTR_UPDATE && ++updates > c.lines_lost + 1 ? BTR_STATUS_IO_ERROR
                                                                          : BTR_STATUS_SUCCESS;
    }};
    const std::string message = run();
    EXPECT_EQ(message, start + c.names);
    EXPECT_LE(message.size(), 200U);
    EXPECT_EQ(take_reports(), Strings(c.lines_lost + 1, "VORPA26 3 2"));
    EXPECT_EQ(card_statuses(), std::string(c.lines_lost + 1, '6'));
    EXPECT_THAT(card_numbers_in(KEPT_FILE), ElementsAre("9000000000000001"));
  }
}

TEST_F(UnfinishedCardExport, NamesAKeptFileWrittenInPartThatCannotBeRemoved) {
  waiting_export_stays = false;
  kept_file_stays = true;
  // The kept file cannot be written and then not removed either. The run falls back on the whole
  // temporary file, under the next hundredth of a second, 26 in place of 25, because the first
  // name is taken.
  EXPECT_EQ(run_with_kept_file_faults([](unsigned operation, std::string_view) {
              return operation == RT_FILE_WRITE ? "30" : "";
            }),
            "Error al cerrar archivo con tarjetas. Quedan tarjetas marcadas sin exportar: " +
                TEMPORARY_FOLDER + "0000004209073026.txt. Archivo incompleto: " + KEPT_FILE);
  EXPECT_THAT(files_in(TEMPORARY_FOLDER),
              ElementsAre("0000004209073025.txt", "0000004209073026.txt"));
  // The whole file also has the line of card 2, which waits again, so it holds more than the cards
  // still marked.
  EXPECT_THAT(card_numbers_in(TEMPORARY_FOLDER + "0000004209073026.txt"),
              ElementsAre("9000000000000001", "9000000000000002"));
}

TEST_F(UnfinishedCardExport, CountsTheFileThatTheMessageHasNoRoomFor) {
  kept_file_stays = true;  // and so does the unfinished export
  // Three files are left, and the message has room for two. The one with the lines is named before
  // the kept file written in part, which is merely counted.
  EXPECT_EQ(run_with_kept_file_faults([](unsigned operation, std::string_view) {
              return operation == RT_FILE_WRITE ? "30" : "";
            }),
            MESSAGE_START + TEMPORARY_FOLDER + "0000004209073026.txt y 1 m\xE1s");
  EXPECT_THAT(
      files_in(TEMPORARY_FOLDER),
      ElementsAre("0000004209073025.txt", "0000004209073026.txt", "0001000700000007_Altas.Txt"));
}

TEST_F(UnfinishedCardExport, KeepsTheWholeTemporaryFileWhereNoLessCanBeHad) {
  // Under a name of its own, which a kept file written in part may have taken.
  const std::pair<unsigned, const char*> cases[]{{RT_FILE_OPEN_OUTPUT, "0000004209073025.txt"},
                                                 {RT_FILE_WRITE, "0000004209073026.txt"},
                                                 {RT_FILE_CLOSE, "0000004209073026.txt"}};
  // If the kept file could not even be created, its name is free and the whole file takes it.
  // After a failed write or close the name was in use, so the whole file gets the next one, and
  // the part that was written is removed.
  for (const auto& [failing, whole_file] : cases) {
    SCOPED_TRACE(failing);
    start_over({card(1), card(2)});
    EXPECT_EQ(run_with_kept_file_faults([&](unsigned operation, std::string_view) {
                return operation == failing ? "30" : "";
              }),
              MESSAGE_START + TEMPORARY_FOLDER + whole_file);
    EXPECT_THAT(files_in(TEMPORARY_FOLDER), ElementsAre(whole_file, "0001000700000007_Altas.Txt"));
    EXPECT_THAT(card_numbers_in(TEMPORARY_FOLDER + whole_file),
                ElementsAre("9000000000000001", "9000000000000002"));
  }
}

}  // namespace
}  // namespace treasury::test
