// VORPT19A: the framed output, and the failures of its three files.
#include "records/catalogue_record.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string WORK_FOLDER = R"(D:\keld\tarvendo)";
const std::string INPUT = R"(D:\cards\in.txt)";
const std::string OUTPUT = R"(D:\cards\out.txt)";
/// The output's name while it is written: the user's number and the time of day.
const std::string STAGING = R"(D:\cards\0000004209073025.tmp)";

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

  /// The message of a failed run; else nothing. No ending leaves the work file behind.
  std::string run(Text<42> input = INPUT, Text<45> output = OUTPUT) {
    auto header = Text<100>::filled('H');
    auto detail = Text<100>::filled('D');
    auto trailer = Text<100>::filled('T');
    common_area.error_flag = "0";
    common_area.message_text = "";
    VORPT19A(&common_area, &header, &detail, &trailer, &input, &output);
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
  EXPECT_THAT(log.take(), ElementsAre("_BTRV 14", "_BTRV 1", "REMOVE", "Jupsa04 2"));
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
      if (operation == RT_FILE_OPEN_INPUT) ++open_inputs;
      if (operation == RT_FILE_CLOSE && name == INPUT) --open_inputs;
      return "";
    }};
    EXPECT_THAT(run(), testing::EndsWith("CODIGO DE RETORNO = 000002"));
    EXPECT_THAT(take_reports(), ElementsAre("TRABAJO " + std::to_string(operations[i]) + " 2"));
    EXPECT_EQ(open_inputs, 0);
    EXPECT_EQ(output(), "earlier");
  }
}

TEST_F(CardTransformation, AFailureOfTheInputFailsTheRunAndLeavesTheOutput) {
  for (const unsigned failing : {RT_FILE_OPEN_INPUT, RT_FILE_READ_NEXT}) {
    SCOPED_TRACE(failing);
    FileHandlerFaults faults{[&](unsigned operation, std::string_view name) {
      return operation == failing && name == INPUT ? "30" : "";
    }};
    EXPECT_EQ(run(), "No se ha podido leer archivo de tarjetas");
    EXPECT_EQ(output(), "earlier");
  }
}

// The output may be named as the input.
TEST_F(CardTransformation, WhateverFailsOfTheOutputLeavesTheFileOfItsNameAsItWas) {
  const std::string whole = OPENING + record("ONE") + record("TWO") + TRAILER;
  const std::string input_lines = read_file(INPUT);
  EXPECT_EQ(run(INPUT, INPUT), "");
  EXPECT_EQ(read_file(INPUT), whole);

  struct Case {
    std::string failing;  ///< "open", "write N", "close" of the output, or the utility's name
    std::string message;
  };
  const std::vector<Case> cases{
      {"open", "No se ha podido crear archivo de salida"},
      {"write 1", "Error al grabar archivo de salida"},
      {"write 3", "Error al grabar archivo de salida"},
      {"write 5", "Error al grabar archivo de salida"},
      {"close", "Error al grabar archivo de salida"},
      {"RENAME aside", "No se ha podido reemplazar archivo de salida"},
      {"RENAME", "No se ha podido reemplazar archivo de salida. Archivo completo: " + STAGING}};
  for (const std::string& name : {INPUT, OUTPUT}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name + ", " + c.failing);
      write_file(INPUT, input_lines);
      write_file(OUTPUT, "earlier");
      const std::string before = read_file(name);
      int writes = 0;
      FileHandlerFaults faults{[&](unsigned operation, std::string_view file) {
        if (file != STAGING) return "";
        if (operation == RT_FILE_WRITE) ++writes;
        const std::string call = operation == RT_FILE_OPEN_OUTPUT ? "open"
                                 : operation == RT_FILE_CLOSE     ? "close"
                                                              : "write " + std::to_string(writes);
        return call == c.failing ? "34" : "";
      }};
      const Interceptor rename{
          "RENAME", [&](Call& call) {
            const bool refused = (c.failing == "RENAME aside" && call.text(0).starts_with(name)) ||
                                 (c.failing == "RENAME" && call.text(0).starts_with(STAGING));
            if (!refused) return call.forward();
            call.at<CallResult>(call.arguments.size() - 1) = "85";
          }};

      EXPECT_EQ(run(INPUT, name), c.message);
      if (c.failing == "RENAME") {
        // The file of that name is back in its place, and the whole output keeps the name it had.
        EXPECT_EQ(read_file(STAGING), whole);
        std::filesystem::remove(path_of(STAGING));
      }
      EXPECT_EQ(read_file(name), before);
      EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre("in.txt", "out.txt"));
    }
  }
}

TEST_F(CardTransformation, AnEarlierFileThatCannotComeBackIsNamed) {
  // The earlier file steps aside under the next free name of the output's folder.
  const std::string aside = R"(D:\cards\0000004209073026.tmp)";
  Interceptor no_renaming_back{"RENAME", [&](Call& call) {
                                 if (call.text(0).starts_with(OUTPUT)) return call.forward();
                                 call.at<CallResult>(call.arguments.size() - 1) = "85";
                               }};
  EXPECT_EQ(run(), "No se ha podido reemplazar archivo de salida. Archivo completo: " + STAGING +
                       ". Archivo anterior: " + aside);
  EXPECT_EQ(read_file(STAGING), OPENING + record("ONE") + record("TWO") + TRAILER);
  EXPECT_EQ(read_file(aside), "earlier");
  EXPECT_EQ(output(), "none");
}

TEST_F(CardTransformation, ABlankOutputNameNamesNoFile) {
  EXPECT_EQ(run(INPUT, ""), "No se ha podido crear archivo de salida");
  EXPECT_THAT(files_in("."), IsEmpty());
}

TEST_F(CardTransformation, WritesTheOutputUnderANameThatNoFileHas) {
  write_file(STAGING, "the caller's");
  EXPECT_EQ(run(), "");
  EXPECT_EQ(read_file(STAGING), "the caller's");
  EXPECT_EQ(read_file(OUTPUT), OPENING + record("ONE") + record("TWO") + TRAILER);
  EXPECT_THAT(files_in(R"(D:\cards)"), ElementsAre(STAGING.substr(9), "in.txt", "out.txt"));
}

TEST_F(CardTransformation, AnOutputThatFailsAndCannotBeRemovedIsNamed) {
  int writes = 0;
  FileHandlerFaults third_line_lost{[&](unsigned operation, std::string_view name) {
    return operation == RT_FILE_WRITE && name == STAGING && ++writes == 3 ? "34" : "";
  }};
  Interceptor output_stays{"REMOVE", [](Call& call) {
                             if (!call.text(0).starts_with(STAGING)) return call.forward();
                             call.at<CallResult>(1) = "02";
                           }};
  EXPECT_EQ(run(), "Error al grabar archivo de salida. Archivo incompleto: " + STAGING);
  EXPECT_EQ(read_file(STAGING), OPENING);
  EXPECT_EQ(output(), "earlier");
}

}  // namespace
}  // namespace treasury::test
