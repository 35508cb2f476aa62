// VORPT19A: the framed output, and the failures of its three files.
#include <functional>

#include "records/catalogue_record.h"
#include "tests/support/kill_points.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string WORK_FOLDER = R"(D:\keld\tarvendo)";
const std::string INPUT = R"(D:\cards\in.txt)";
const std::string OUTPUT = R"(D:\cards\out.txt)";
/// The output's name while it is written, and that of an earlier file of its name while the output
/// takes its place: the station's number.
const std::string WORKING = OUTPUT + ".00000007.new";
const std::string ASIDE = OUTPUT + ".00000007.old";

bool is_named(const Call& call, std::size_t argument, std::string_view name) {
  return without_trailing_blanks(call.text(argument)) == name;
}

/// A record of the output, and the file handler's line end.
std::string record(std::string text) {
  text.resize(419, ' ');
  return text + "\n\r" + "\r\n";
}

const std::string OPENING = record(std::string(84, 'H')) + record(std::string(51, 'D'));
const std::string TRAILER = record(std::string(52, 'T'));

class CardTransformation : public TreasuryTest {
 protected:
  CardTransformation() {
    make_folder(WORK_FOLDER);
    write_file(INPUT, "ONE\r\nTWO\r\n");
    write_file(OUTPUT, "earlier");
  }

  void frame(Text<42> input, Text<45> output) {
    auto header = Text<100>::filled('H');
    auto detail = Text<100>::filled('D');
    auto trailer = Text<100>::filled('T');
    common_area.error_flag = "0";
    common_area.message_text = "";
    VORPT19A(&common_area, &header, &detail, &trailer, &input, &output);
  }

  /// The message of a failed run; else nothing. No ending leaves the work file behind.
  std::string run(Text<42> input = INPUT, Text<45> output = OUTPUT) {
    frame(input, output);
    EXPECT_EQ(common_area.error_flag, common_area.message_text.is_blank() ? "0" : "1");
    EXPECT_THAT(files_in(WORK_FOLDER), IsEmpty());
    return std::string{common_area.message_text.trimmed()};
  }

  /// What the output file holds; "none" when there is no such file.
  static std::string output() { return exists(OUTPUT) ? read_file(OUTPUT) : "none"; }
};

TEST_F(CardTransformation, FramesTheInputsLines) {
  write_file(INPUT, "ZULU\r\n\n" + std::string(267, 'x') + std::string(300, 'y') + "\nALFA");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(run(), "");
    EXPECT_EQ(read_file(OUTPUT), OPENING + record("ZULU") + record("") +
                                     record(std::string(267, 'x')) + record("ALFA") + TRAILER);
  }
  EXPECT_EQ(audit_log().back().program_name, "Vorpt19a");
}

// It calls no file-access module, so its status item reaches the audit log as it started: blank,
// as working data without an initial value starts.
TEST_F(CardTransformation, HandsTheAuditLogAStatusItemThatNothingWrote) {
  std::string status;
  const Interceptor audit_log{"Jupsa04", [&](Call& call) { status = call.text(4); }};
  EXPECT_EQ(run(), "");
  EXPECT_EQ(status, std::string(7, ' '));
}

TEST_F(CardTransformation, AnEmptyOrMissingInputGivesTheFrameAlone) {
  write_file(INPUT, "");
  for (const std::string& input : Strings{INPUT, R"(D:\cards\none.txt)", ""}) {
    write_file(OUTPUT, "earlier");
    EXPECT_EQ(run(input), "") << input;
    EXPECT_EQ(read_file(OUTPUT), OPENING + TRAILER) << input;
  }
}

TEST_F(CardTransformation, NamesTheWorkFileAfterTheDigitsOfTheUserNumber) {
  common_area.user_number = std::string_view{R"(..\..\x)"};
  Strings created;
  RecordManagerFaults watch{[&](const RecordManagerCall& call) {
    if (call.operation == BTR_CREATE) created.emplace_back(call.file);
    return BTR_STATUS_SUCCESS;
  }};
  EXPECT_EQ(run(), "");
  EXPECT_THAT(created, ElementsAre(WORK_FOLDER + R"(\0000008009073025.dat)"));
}

TEST_F(CardTransformation, AWorkFileThatCannotBeCreatedIsNamedInTheMessageOnly) {
  RecordManagerFaults faults{[](const RecordManagerCall& call) {
    if (call.operation != BTR_CREATE) return BTR_STATUS_SUCCESS;
    using namespace std::string_view_literals;
    EXPECT_EQ(call.file, R"(D:\keld\tarvendo\0000004209073025.dat)");
    EXPECT_EQ(call.call.text(3), "\xAD\x01\0\x04\x01\0    \0\0    \x01\0\x0A\0\x02\0          "sv);
    return BTR_STATUS_CREATE_FAILED;
  }};
  CallLog log{"_BTRV", "REMOVE", "EXTFH", "Jupsa04"};
  EXPECT_EQ(run(), "ERROR EN OPERACION CREATE - TRABAJO " + std::string(16, ' ') +
                       " CODIGO DE RETORNO = 000025");
  // An earlier run's aside file is looked for first (the file handler's open tells that it is not
  // there), then its working file goes (the open tells that the removal left none).
  EXPECT_THAT(log.take(), ElementsAre("EXTFH", "REMOVE", "EXTFH", "_BTRV 14", "_BTRV 1", "REMOVE",
                                      "Jupsa04 2"));
}

TEST_F(CardTransformation, EveryLaterFailureOfTheWorkFileIsReportedAndFailsTheRun) {
  // After the Create: the Open, five inserts, and six reads.
  const std::vector<int> operations{0, 2, 2, 2, 2, 2, 9, 6, 6, 6, 6, 6};
  for (std::size_t i = 0; i < operations.size(); ++i) {
    SCOPED_TRACE(i);
    write_file(OUTPUT, "earlier");
    std::size_t calls = 0;
    RecordManagerFaults faults{[&](const RecordManagerCall&) {
      return calls++ == i + 1 ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
    }};
    int open_inputs = 0;
    FileHandlerFaults watch{[&](unsigned operation, std::string_view name) {
      if (operation == RT_FILE_OPEN_INPUT && name == INPUT) ++open_inputs;
      if (operation == RT_FILE_CLOSE && name == INPUT) --open_inputs;
      return "";
    }};
    EXPECT_THAT(run(), testing::EndsWith("CODIGO DE RETORNO = 000002"));
    EXPECT_THAT(take_reports(), ElementsAre("TRABAJO " + std::to_string(operations[i]) + " 2"));
    EXPECT_EQ(open_inputs, 0);
    EXPECT_EQ(output(), "earlier");
  }
}

// The work file holds as many lines as went into it; an end of file that comes sooner is a failed
// read, and no output that lacks lines takes the name, which may be the input's.
TEST_F(CardTransformation, AWorkFileThatEndsBeforeItsLastLineFailsTheRun) {
  const std::string cards = read_file(INPUT);
  for (int end_at = 1; end_at <= 6; ++end_at) {  // the five lines' reads, and the one after them
    SCOPED_TRACE(end_at);
    write_file(INPUT, cards);
    int reads = 0;
    RecordManagerFaults faults{[&](const RecordManagerCall& call) {
      const bool is_read =
          call.operation == BTR_GET_GREATER_OR_EQUAL || call.operation == BTR_GET_NEXT;
      return is_read && ++reads == end_at ? BTR_STATUS_END_OF_FILE : BTR_STATUS_SUCCESS;
    }};
    const std::string message = run(INPUT, INPUT);
    if (end_at == 6) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(read_file(INPUT), OPENING + record("ONE") + record("TWO") + TRAILER);
      continue;
    }
    EXPECT_EQ(message, "ERROR EN OPERACION GET - TRABAJO" + std::string(20, ' ') +
                           " CODIGO DE RETORNO = 000009");
    EXPECT_THAT(take_reports(), ElementsAre(end_at == 1 ? "TRABAJO 9 9" : "TRABAJO 6 9"));
    EXPECT_EQ(read_file(INPUT), cards);
    EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
  }
}

// An input that the file handler calls missing ("35") once is missing only where its presence
// test finds it gone: neither the existence test's answer but "00" nor one "35" alone tells it, and
// the output may be named as the input.
TEST_F(CardTransformation, AFailureOfTheInputFailsTheRunAndLeavesTheOutput) {
  const std::string input_lines = read_file(INPUT);
  struct Case {
    unsigned failing;
    const char* status;
    const char* existence;  ///< What the existence test answers of the input; "" as it stands.
  };
  for (const Case& c : {Case{RT_FILE_OPEN_INPUT, "30", ""}, Case{RT_FILE_READ_NEXT, "30", ""},
                        Case{RT_FILE_OPEN_INPUT, "35", ""}, Case{RT_FILE_OPEN_INPUT, "35", "85"}}) {
    for (const std::string& name : {OUTPUT, INPUT}) {
      SCOPED_TRACE(testing::Message()
                   << c.failing << " " << c.status << " " << c.existence << " " << name);
      bool failed = false;
      FileHandlerFaults faults{[&](unsigned operation, std::string_view file) {
        if (operation != c.failing || file != INPUT || std::exchange(failed, true)) return "";
        return c.status;
      }};
      const Interceptor exist{"EXIST", [&](Call& call) {
                                if (*c.existence == '\0' || !is_named(call, 0, INPUT)) {
                                  return call.forward();
                                }
                                call.at<CallResult>(1) = c.existence;
                              }};
      EXPECT_EQ(run(INPUT, name), "No se ha podido leer archivo de tarjetas");
      EXPECT_EQ(output(), "earlier");
      EXPECT_EQ(read_file(INPUT), input_lines);
    }
  }
}

// The output may be named as the input.
TEST_F(CardTransformation, WhateverFailsOfTheOutputLeavesTheFileOfItsNameAsItWas) {
  const std::string whole = OPENING + record("ONE") + record("TWO") + TRAILER;
  const std::string input_lines = read_file(INPUT);
  EXPECT_EQ(run(INPUT, INPUT), "");
  EXPECT_EQ(read_file(INPUT), whole);

  struct Case {
    std::string failing;  ///< "open", "write N", "close" of the output, or a refused renaming
    std::string message;
  };
  for (const std::string& name : {INPUT, OUTPUT}) {
    const std::string working = name + ".00000007.new";
    const std::string not_replaced =
        "No se ha podido reemplazar archivo de salida. Archivo completo: " + working;
    const std::vector<Case> cases{{"open", "No se ha podido crear archivo de salida"},
                                  {"write 1", "Error al grabar archivo de salida"},
                                  {"write 3", "Error al grabar archivo de salida"},
                                  {"write 5", "Error al grabar archivo de salida"},
                                  {"close", "Error al grabar archivo de salida"},
                                  {"RENAME aside", not_replaced},
                                  {"RENAME", not_replaced}};
    for (const Case& c : cases) {
      SCOPED_TRACE(name + ", " + c.failing);
      write_file(INPUT, input_lines);
      write_file(OUTPUT, "earlier");
      const std::string before = read_file(name);
      int writes = 0;
      FileHandlerFaults faults{[&](unsigned operation, std::string_view file) {
        if (file != working) return "";
        if (operation == RT_FILE_WRITE) ++writes;
        const std::string call = operation == RT_FILE_OPEN_OUTPUT ? "open"
                                 : operation == RT_FILE_CLOSE     ? "close"
                                                              : "write " + std::to_string(writes);
        return call == c.failing ? "34" : "";
      }};
      const Interceptor rename{"RENAME", [&](Call& call) {
                                 const bool refused =
                                     (c.failing == "RENAME aside" && is_named(call, 0, name)) ||
                                     (c.failing == "RENAME" && is_named(call, 0, working));
                                 if (!refused) return call.forward();
                                 call.at<CallResult>(2) = "85";
                               }};

      EXPECT_EQ(run(INPUT, name), c.message);
      if (c.failing.starts_with("RENAME")) {
        // The file of that name is back in its place, and the whole output keeps its working name.
        EXPECT_EQ(read_file(working), whole);
        std::filesystem::remove(path_of(working));
      }
      EXPECT_EQ(read_file(name), before);
      EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
    }
  }
}

// Until the earlier file is back under the name, a run of the same output does not begin.
TEST_F(CardTransformation, AnEarlierFileThatCannotComeBackIsNamedAndComesBackWithTheNextRun) {
  const std::string whole = OPENING + record("ONE") + record("TWO") + TRAILER;
  auto no_renaming_back = std::make_unique<Interceptor>("RENAME", [&](Call& call) {
    if (is_named(call, 0, OUTPUT)) return call.forward();
    call.at<CallResult>(2) = "85";
  });
  EXPECT_EQ(run(), "No se ha podido reemplazar archivo de salida. Archivo completo: " + WORKING +
                       ". Archivo anterior: " + ASIDE);
  EXPECT_EQ(read_file(WORKING), whole);
  EXPECT_EQ(read_file(ASIDE), "earlier");
  EXPECT_EQ(output(), "none");

  std::vector<std::string> calls;
  const Interceptor watch{"_BTRV", [&](Call& call) {
                            calls.emplace_back("_BTRV");
                            call.forward();
                          }};
  // The whole output stays beside it.
  EXPECT_EQ(run(), "No se ha podido crear archivo de salida. Archivo anterior: " + ASIDE +
                       ". Archivo completo: " + WORKING);
  EXPECT_THAT(calls, ElementsAre("_BTRV"));  // the work file's close, in the end steps
  EXPECT_EQ(read_file(ASIDE), "earlier");
  EXPECT_EQ(output(), "none");

  no_renaming_back.reset();
  write_file(INPUT, "THREE\r\n");
  EXPECT_EQ(run(), "");
  EXPECT_EQ(output(), OPENING + record("THREE") + TRAILER);
  EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
}

// The input is then the earlier file, which the next run puts back first and frames.
TEST_F(CardTransformation, AKilledRunOfAnOutputNamedAsItsInputLeavesTheCardsToTheNextRun) {
  const std::string cards = "ONE\r\nTWO\r\n";
  const std::string framed = OPENING + record("ONE") + record("TWO") + TRAILER;
  // Read back, a record of the output is two lines: its text, up to the line feed, and the
  // carriage return that follows it.
  std::string framed_twice = OPENING;
  for (std::size_t at = 0; at < framed.size(); at += 423) {
    framed_twice += record(framed.substr(at, 267)) + record("\r");
  }
  framed_twice += TRAILER;
  const std::string input_aside = INPUT + ".00000007.old";

  int kills = 0, cards_left = 0, none_left = 0, framed_left = 0;
  for (int n = 1;
       write_file(INPUT, cards), killed_at_call({"_BTRV", "EXTFH", "EXIST", "REMOVE", "RENAME"}, n,
                                                [&] { frame(INPUT, INPUT); });
       ++n) {
    SCOPED_TRACE(n);
    ++kills;
    // What a reader takes from the name now, and what the next run then makes of it.
    std::string expected = framed;
    if (!exists(INPUT)) {
      ++none_left;
      EXPECT_TRUE(exists(input_aside) && read_file(input_aside) == cards);
    } else if (read_file(INPUT) == cards) {
      ++cards_left;
    } else {
      ++framed_left;
      EXPECT_EQ(read_file(INPUT), framed);
      expected = framed_twice;  // the killed run had done its work
    }
    EXPECT_EQ(run(INPUT, INPUT), "");
    EXPECT_EQ(read_file(INPUT), expected);
    EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
    for (const std::string& left : files_in(R"(D:\cards)")) {
      if (left != "in.txt" && left != "out.txt")
        std::filesystem::remove(path_of(R"(D:\cards\)" + left));
    }
  }
  // Settling: the aside file's presence test (an existence test and an open), the working file's
  // removal and presence test. The run: the work file's create, open, five inserts, six reads and
  // close, the input's open, three reads and close, the output's open, five writes and close. The
  // placement: the name's existence test, which finds the input there; the aside name's presence
  // test and the step aside; the name's presence test and the output's renaming; the aside file's
  // removal. The work file's removal comes last.
  EXPECT_EQ(kills, 5 + 14 + 5 + 7 + 8 + 1);
  EXPECT_EQ(none_left, 3);    // between the two renamings
  EXPECT_EQ(framed_left, 3);  // after the output's renaming
  EXPECT_EQ(cards_left, kills - 6);
}

// Killed while the cards are aside, with nothing under the name, and the name then takes another
// file: another station's run of the same output, which finds no input and frames no cards, or the
// host's next batch. The rerun leaves both where they are and names them, and at no point are the
// cards in no file.
TEST_F(CardTransformation, AnInputAsideStaysWhereAnotherFileHasTakenItsName) {
  const std::string cards = "ONE\r\nTWO\r\n";
  const std::string input_aside = INPUT + ".00000007.old";
  const std::string input_working = INPUT + ".00000007.new";
  struct Step {
    const char* what;
    std::function<void()> fill_the_name;
  };
  const std::vector<Step> steps{{"another station's run",
                                 [&] {
                                   EXPECT_EQ(as_other_station([&] {
                                               common_area.station_number = 8;
                                               frame(INPUT, INPUT);
                                               return common_area.error_flag == "0" ? 0 : 1;
                                             }),
                                             0);
                                 }},
                                {"the host's next batch", [&] {
                                   if (!exists(INPUT)) write_file(INPUT, "THREE\r\n");
                                 }}};
  for (const Step& step : steps) {
    int kills = 0, kept = 0;
    for (int n = 1;
         write_file(INPUT, cards), killed_at_call({"_BTRV", "EXTFH", "EXIST", "REMOVE", "RENAME"},
                                                  n, [&] { frame(INPUT, INPUT); });
         ++n) {
      SCOPED_TRACE(testing::Message() << step.what << ", " << n);
      ++kills;
      const bool cards_aside = !exists(INPUT);
      step.fill_the_name();
      const std::string message = run(INPUT, INPUT);
      if (cards_aside) {
        ++kept;
        EXPECT_EQ(message, "No se ha podido crear archivo de salida. Archivo anterior: " +
                               input_aside + ". Archivo completo: " + input_working);
        EXPECT_EQ(read_file(input_aside), cards);
      } else {
        EXPECT_EQ(message, "");
        EXPECT_NE(read_file(INPUT).find("ONE"), std::string::npos);
      }
      for (const std::string& left : files_in(R"(D:\cards)")) {
        if (left != "in.txt" && left != "out.txt")
          std::filesystem::remove(path_of(R"(D:\cards\)" + left));
      }
    }
    EXPECT_EQ(kills, 40);  // as in the test above
    EXPECT_EQ(kept, 3);    // between the two renamings
  }
}

// The same meeting while the run is live: just after the cards step aside, another file takes the
// name. The output does not replace it; the cards stay aside, the whole output under its working
// name, and the message names both. The next run leaves them so.
TEST_F(CardTransformation, AFileThatTakesTheNameOfTheCardsAsideKeepsItAndTheCardsStayAside) {
  const std::string cards = read_file(INPUT);
  const std::string input_aside = INPUT + ".00000007.old";
  const std::string input_working = INPUT + ".00000007.new";
  struct Step {
    const char* what;
    std::function<void()> fill_the_name;
    std::string left_under_the_name;
  };
  const std::vector<Step> steps{
      {"another station's run",
       [&] {
         EXPECT_EQ(as_other_station([&] {
                     common_area.station_number = 8;
                     common_area.user_number = 43;  // a work file of its own
                     frame(INPUT, INPUT);
                     return common_area.error_flag == "0" ? 0 : 1;
                   }),
                   0);
       },
       OPENING + TRAILER},
      {"the host's next batch", [&] { write_file(INPUT, "THREE\r\n"); }, "THREE\r\n"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    write_file(INPUT, cards);
    bool stepped_aside = false;
    const Interceptor rename{
        "RENAME", [&](Call& call) {
          call.forward();
          if (is_named(call, 0, INPUT) && !std::exchange(stepped_aside, true)) {
            step.fill_the_name();
          }
        }};
    const std::string framed = OPENING + record("ONE") + record("TWO") + TRAILER;
    const std::string both_named =
        ". Archivo completo: " + input_working + ". Archivo anterior: " + input_aside;
    EXPECT_EQ(run(INPUT, INPUT), "No se ha podido reemplazar archivo de salida" + both_named);
    EXPECT_TRUE(stepped_aside);
    EXPECT_EQ(run(INPUT, INPUT), "No se ha podido crear archivo de salida. Archivo anterior: " +
                                     input_aside + ". Archivo completo: " + input_working);
    EXPECT_EQ(read_file(input_aside), cards);
    EXPECT_EQ(read_file(input_working), framed);
    EXPECT_EQ(read_file(INPUT), step.left_under_the_name);
    std::filesystem::remove(path_of(input_aside));
    std::filesystem::remove(path_of(input_working));
  }
}

// The existence test and the removal promise only "00": here they answer "35" for a file that is
// not there, as a suite may.
TEST_F(CardTransformation, TakesNoAnswerButTheFileHandlersForAMissingFile) {
  const auto missing_as_35 = [](std::size_t result) {
    return [result](Call& call) {
      call.forward();
      if (call.at<CallResult>(result) != "00") call.at<CallResult>(result) = "35";
    };
  };
  const Interceptor exist{"EXIST", missing_as_35(1)};
  const Interceptor remove{"REMOVE", missing_as_35(1)};
  const std::string cards = read_file(INPUT);

  EXPECT_EQ(run(R"(D:\cards\none.txt)", OUTPUT), "");
  EXPECT_EQ(read_file(OUTPUT), OPENING + TRAILER);

  // The cards aside, as a run killed between its renamings leaves them, come back and are framed.
  std::filesystem::rename(path_of(INPUT), path_of(INPUT + ".00000007.old"));
  EXPECT_EQ(run(INPUT, INPUT), "");
  EXPECT_EQ(read_file(INPUT), OPENING + record("ONE") + record("TWO") + TRAILER);
  EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
}

// A renaming that replaces a file of the name it gives would replace the input or another run's
// output: the run asks for none, whatever it finds.
TEST_F(CardTransformation, NeverAsksForARenamingOntoAFile) {
  const Interceptor replacing{"RENAME", [](Call& call) {
                                const auto to = path_of(without_trailing_blanks(call.text(1)));
                                EXPECT_FALSE(std::filesystem::exists(to)) << to;
                                std::error_code error;
                                std::filesystem::rename(
                                    path_of(without_trailing_blanks(call.text(0))), to, error);
                                call.at<CallResult>(2) = error ? "12" : "00";
                              }};
  const std::string cards = read_file(INPUT);
  EXPECT_EQ(run(INPUT, INPUT), "");
  EXPECT_EQ(read_file(INPUT), OPENING + record("ONE") + record("TWO") + TRAILER);

  // The cards aside, another file under the name, and the whole output that a killed run left.
  write_file(INPUT + ".00000007.old", cards);
  write_file(INPUT, "THREE\r\n");
  write_file(INPUT + ".00000007.new", "framed");
  EXPECT_THAT(run(INPUT, INPUT), testing::StartsWith("No se ha podido crear archivo de salida"));
  EXPECT_EQ(read_file(INPUT + ".00000007.old"), cards);
  EXPECT_EQ(read_file(INPUT), "THREE\r\n");
}

TEST_F(CardTransformation, ABlankOutputNameNamesNoFile) {
  EXPECT_EQ(run(INPUT, ""), "No se ha podido crear archivo de salida");
  EXPECT_THAT(files_in("."), IsEmpty());
}

TEST_F(CardTransformation, AWorkingFileThatAnEarlierRunLeftGoes) {
  write_file(WORKING, "part of an earlier run's output");
  EXPECT_EQ(run(), "");
  EXPECT_EQ(read_file(OUTPUT), OPENING + record("ONE") + record("TWO") + TRAILER);
  EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
}

TEST_F(CardTransformation, AnOutputThatFailsAndCannotBeRemovedIsNamed) {
  int writes = 0;
  FileHandlerFaults third_line_lost{[&](unsigned operation, std::string_view name) {
    return operation == RT_FILE_WRITE && name == WORKING && ++writes == 3 ? "34" : "";
  }};
  Interceptor output_stays{"REMOVE", [](Call& call) {
                             if (!is_named(call, 0, WORKING)) return call.forward();
                             call.at<CallResult>(1) = "02";
                           }};
  EXPECT_EQ(run(), "Error al grabar archivo de salida. Archivo incompleto: " + WORKING);
  EXPECT_EQ(read_file(WORKING), OPENING);
  EXPECT_EQ(output(), "earlier");
}

}  // namespace
}  // namespace treasury::test
