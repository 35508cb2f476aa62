// The stand-in run-time: names, libraries, the clock, paths and the file handler.
#include "platform/clock.h"
#include "platform/file_handler.h"
#include "standin/runtime/paths.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using Runtime = TreasuryTest;

// The pointer is resolved once, before either registration and in another spelling. Each pass
// registers a program over the name and puts the old one back at its end, so the same pointer must
// give 1 and then 2.
TEST_F(Runtime, ALaterRegistrationReachesCallersThatResolvedTheName) {
  const rt_program* resolved = rt_resolve("some-Program");
  for (const int code : {1, 2}) {
    Interceptor program{"SOME-program", [&](Call& call) { call.return_code = code; }};
    EXPECT_EQ(rt_call_resolved(resolved, 0, nullptr), code);
  }
}

TEST_F(Runtime, TheClockStopsAndRunsOn) {
  EXPECT_EQ(text_of(now()), "2024031509073025");
  rt_set_clock(nullptr);
  const std::time_t before = std::time(nullptr);
  const Timestamp stamp = now();
  std::tm local{};
  // The last two of the 16 digits are hundredths, which %S does not read.
  ASSERT_NE(strptime(std::string{text_of(stamp).substr(0, 14)}.c_str(), "%Y%m%d%H%M%S", &local),
            nullptr);
  // With -1, mktime works out daylight saving for the date. Zero would claim standard time and
  // could put the result an hour off, far beyond the 60 seconds allowed.
  local.tm_isdst = -1;
  EXPECT_NEAR(std::difftime(std::mktime(&local), before), 0, 60);
  EXPECT_TRUE(stamp.time.is_numeric());
}

TEST_F(Runtime, NamesLieUnderTheirDriveAndMatchInAnyCase) {
  const auto c = standin::drive_folder('C');
  const auto d = standin::drive_folder('D');
  write_file(R"(D:\Keld\Modelos\Cheque.txt)", "");
  EXPECT_EQ(path_of(R"(d:\KELD\modelos\CHEQUE.TXT   )"), d / "Keld/Modelos/Cheque.txt");
  // The part x is cancelled by .. although no such folder exists, and "New File" keeps its
  // spelling because nothing on disk matches it.
  EXPECT_EQ(path_of(R"(D:\keld\x\..\New File)"), d / "Keld/New File");
  EXPECT_EQ(path_of(R"(\keld\x)"), c / "keld/x");
  EXPECT_EQ(path_of("00000007  "), std::filesystem::current_path() / "00000007");
  // Among these, D:\a\..\..\b goes down one folder and up two, which would leave the drive.
  for (const char* unusable : {"   ", "", R"(Q:\a)", R"( :\a)", R"(D:\..\C\a)", R"(D:\a\..\..\b)",
                               "D:/../a", "..\\a", R"(D:\a\C:b)"}) {
    EXPECT_FALSE(standin::host_path(unusable)) << unusable;
  }

  const auto create_folder = [](std::string_view name) {
    return CBL_CREATE_DIR(name.data(), name.size());
  };
  EXPECT_EQ(create_folder(R"(D:\KELD\TEXTOS   )"), 0);
  EXPECT_NE(create_folder(R"(D:\NO\PARENT)"), 0);
  // One entry beside Modelos shows that KELD matched the existing Keld and that the blanks after
  // TEXTOS were dropped.
  EXPECT_EQ(files_in(R"(D:\keld)"), (Strings{"Modelos", "TEXTOS"}));
}

TEST_F(Runtime, LineSequentialFilesKeepEveryByteButTrailingBlanks) {
  LineSequentialFile file;
  ASSERT_TRUE(file.open_output(R"(D:\OUT.TXT)").ok());
  for (const char* line : {" a\tb\xF3   ", "    ", "c \n\r"}) EXPECT_TRUE(file.write(line).ok());
  ASSERT_TRUE(file.close().ok());
  // The line of four blanks shrinks to a bare line end, while "c \n\r" keeps its blank because
  // other bytes follow it.
  EXPECT_EQ(read_file(R"(D:\OUT.TXT)"), " a\tb\xF3\r\n\r\nc \n\r\r\n");

  write_file(R"(D:\IN.TXT)", "ab\r\n\ntoo long\na\rb\nend");
  ASSERT_TRUE(file.open_input(R"(D:\in.txt)").ok());
  Text<4> line;
  // A long line is cut to the record's four bytes and its rest is skipped, a lone \r is data, and
  // the last line needs no line end.
  for (const char* expected : {"ab  ", "    ", "too ", "a\rb ", "end "}) {
    ASSERT_TRUE(file.read(line).ok());
    EXPECT_EQ(line.view(), expected);
  }
  EXPECT_EQ(file.read(line).code, "10");
}

TEST_F(Runtime, FailuresOfLineSequentialFilesShow) {
  LineSequentialFile file;
  Text<4> line;
  EXPECT_EQ(file.open_input(R"(D:\NO\SUCH)").code, "35");
  EXPECT_EQ(file.open_output(R"(D:\NO\SUCH)").code, "30");
  EXPECT_EQ(file.open_input(R"(Q:\UNMAPPED)").code, "31");
  EXPECT_EQ(file.write("x").code, "48");

  make_folder(R"(D:\FOLDER)");
  ASSERT_TRUE(file.open_input(R"(D:\FOLDER)").ok());
  EXPECT_EQ(file.read(line).code, "30");
  file.close();

  // Opening /dev/full succeeds but writing to it fails for want of space, so the buffered line is
  // lost when the close flushes it.
  std::filesystem::create_symlink("/dev/full", path_of(R"(D:\FULL)"));
  ASSERT_TRUE(file.open_output(R"(D:\FULL)").ok());
  file.write("lost");
  EXPECT_EQ(file.close().code, "34");
}

TEST_F(Runtime, IndexedFilesAreKeyedAndEmptiedUnderTheirReaders) {
  using File = IndexedFile<Text<4>, 2>;
  constexpr std::string_view NAME = R"(D:\INDEX.ACT)";
  File file;
  EXPECT_EQ(file.open_input(NAME).code, "35");
  ASSERT_TRUE(file.open_output(NAME).ok());
  EXPECT_TRUE(file.write("B2..").ok() && file.write("A1--").ok());
  EXPECT_EQ(file.write("B2!!").code, "22");
  ASSERT_TRUE(file.close().ok());
  EXPECT_EQ((IndexedFile<Text<5>, 2>{}.open_input(NAME).code), "39");

  ASSERT_TRUE(file.open_input(NAME).ok());
  Text<4> record;
  EXPECT_TRUE(file.read_next(record).ok() && record == "A1--");
  EXPECT_TRUE(file.read_by_key(record = "B2").ok() && record == "B2..");
  EXPECT_EQ(file.read_next(record).code, "10");
  EXPECT_EQ(file.write("C3").code, "48");

  // Opening for output empties the file while this process still has it open, so the next lookup
  // by key must fail.
  EXPECT_EQ(as_other_station([&] { return int(File{}.open_output(NAME).code.value()); }), 0);
  EXPECT_EQ(file.read_by_key(record).code, "23");
}

}  // namespace
}  // namespace treasury::test
