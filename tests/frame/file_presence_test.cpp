// Whether a file is there, and whether a removal took it away: only a "00" of the suite's
// utilities, or the word of the owner of the file's kind, tells.
#include "platform/record_manager.h"
#include "platform/suite.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using FilePresenceTest = TreasuryTest;

Text<44> TEXT_FILE{R"(D:\LINES.TXT)"};
Text<44> KEYED_FILE{R"(D:\KEYED.DAT)"};
Text<44> NO_FILE{R"(D:\NONE.DAT)"};

/// EXIST answering anything but "00" tells nothing, so these hold whatever it answers.
TEST_F(FilePresenceTest, OnlyTheOwnerOfTheFilesKindTellsThatItIsMissing) {
  write_file(TEXT_FILE.trimmed(), "line\r\n");
  ASSERT_EQ(create_keyed_file(common_area, bytes_of(KEYED_FILE), {{{UNIQUE, {{1, 3}}}}}, 10, 1024,
                              CREATE_REPLACING),
            BTR_STATUS_SUCCESS);
  const auto presences = [&] {
    return std::vector{text_file_presence(bytes_of(TEXT_FILE)),
                       text_file_presence(bytes_of(NO_FILE)),
                       keyed_file_presence(common_area, bytes_of(KEYED_FILE)),
                       keyed_file_presence(common_area, bytes_of(NO_FILE))};
  };
  using enum FilePresence;
  EXPECT_EQ(presences(), (std::vector{PRESENT, ABSENT, PRESENT, ABSENT}));

  const Interceptor exist{"EXIST", [](Call& call) { call.at<CallResult>(1) = "99"; }};
  EXPECT_EQ(presences(), (std::vector{PRESENT, ABSENT, PRESENT, ABSENT}));
  {
    const FileHandlerFaults faults{[](unsigned, std::string_view) { return "37"; }};
    const RecordManagerFaults refusals{
        [](const RecordManagerCall&) { return BTR_STATUS_FILE_IN_USE; }};
    EXPECT_EQ(presences(), (std::vector{UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN}));
  }
  EXPECT_EQ(presences(), (std::vector{PRESENT, ABSENT, PRESENT, ABSENT}));  // and nothing left open
}

TEST_F(FilePresenceTest, ARemovalIsDoneWhereItAnswersSoOrTheFileIsSeenGone) {
  struct Case {
    bool file_is_there;
    bool forwarded;  ///< Whether the removal is made before REMOVE answers "99".
    bool done;
  };
  for (const Case c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, false, true}}) {
    if (c.file_is_there) {
      write_file(TEXT_FILE.trimmed(), "line\r\n");
    } else {
      std::filesystem::remove(path_of(TEXT_FILE.trimmed()));
    }
    const Interceptor remove{"REMOVE", [&](Call& call) {
                               if (c.forwarded) call.forward();
                               call.at<CallResult>(1) = "99";
                             }};
    const Removal removal = remove_text_file(bytes_of(TEXT_FILE));
    EXPECT_EQ(removal.result, "99");
    EXPECT_EQ(removal.done, c.done) << c.file_is_there << c.forwarded;
    EXPECT_EQ(exists(TEXT_FILE.trimmed()), !c.done);
  }
  write_file(TEXT_FILE.trimmed(), "line\r\n");
  EXPECT_TRUE(remove_text_file(bytes_of(TEXT_FILE)).done);
  EXPECT_TRUE(remove_text_file(bytes_of(TEXT_FILE)).done);
}

}  // namespace
}  // namespace treasury::test
