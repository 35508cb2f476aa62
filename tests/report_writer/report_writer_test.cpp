// What a report leaves in the spool and in its text copy when nothing fails.
#include <algorithm>
#include <filesystem>

#include "tests/report_writer/report_fixture.h"
#include "tests/support/standin_dialect.h"

namespace treasury::test {
namespace {

using namespace std::string_literals;
using ReportWriterTest = ReportFixture;

std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

// Packed decimal holds two digits to a byte and the sign in the last half byte, here F, so a zero
// of three bytes is 00 00 0F. The size must be at least 1, because size - 1 is unsigned.
std::string packed_zero(std::size_t size) {
  return std::string(size - 1, '\0') + '\x0F';
}

/// Each line's page, number in the page, key filler and control.
Strings line_keys(const SpooledJob& job) {
  Strings keys;
  for (const SpoolLineRecord& record : job.records)
    keys.emplace_back(text_of(record).substr(0, 14));
  return keys;
}

TEST_F(ReportWriterTest, WritesTheRecordsThatTheSpoolReads) {
  common_area.spool_header_code = "ABCD";
  run_report({{NEW_PAGE, "ONE"}, {NEXT_LINE, "TWO"}, {NEW_PAGE, "THREE"}});

  const SpooledJob job = last_job(common_area);
  // The s suffix keeps the NUL bytes, at which a plain literal would end. The packed fields read
  // as digits up to the sign: 00 00 00 2F is 2 pages, 00 00 00 00 3F is 3 lines, 00 90 7F is
  // 09:07, and 00 00 00 04 2F is user 42.
  EXPECT_EQ(text_of(job.header),
            "00100000001PRUEBA" + blanks(94) + "\0\0\0\x2F"s + "\0\0\0\0\x3F"s +
                "\x02\x02\x40\x31\x5F" + "\x00\x90\x7F"s + "\0\0\0\0\x7F"s + "\0\0\0\x04\x2F"s +
                R"(101ABCDD:\KELD\SPOOL\00000001.1)" + blanks(18) + "15129VORPT18A00000000");
  // Key and control take 14 characters, the text 300 and the closing zeros 4, which makes the 318
  // bytes of a line record.
  EXPECT_EQ(text_of(job.records.at(1)), "00000102000001TWO" + blanks(297) + "0000");
  // The job ran in environment 1, yet counter 2 is there as well, since creating the control file
  // stores both counters. A counter has the 208-byte layout of a job header, under the number
  // 00000000.
  EXPECT_EQ(text_of(counter("2")), "00200000000" + blanks(100) + packed_zero(4) + packed_zero(5) +
                                       packed_zero(5) + packed_zero(3) + packed_zero(5) +
                                       packed_zero(5) + "000" + blanks(46) + "00001" + blanks(8) +
                                       "00000000");
}

TEST_F(ReportWriterTest, CreatesOpensAndClosesItsFilesInOrder) {
  Strings calls;
  Strings specifications;
  const RecordManagerFaults spy{[&](const RecordManagerCall& call) {
    // The 14 characters dropped are D:\KELD\SPOOL\, which leaves the bare file name.
    calls.push_back(std::string{call.file.substr(14)} + ' ' + std::to_string(call.operation) +
                    (call.key_number == 0 ? "" : " key " + std::to_string(call.key_number)));
    if (call.operation == BTR_CREATE) specifications.emplace_back(call.call.text(3));
    return BTR_STATUS_SUCCESS;
  }};
  run_report();

  // The first six calls occur because the shared files are still missing. Then the number is drawn
  // by a read (5), an update (3) and an unlock (27), and the header (2) and the index entry are
  // stored before the line file is made. At the end the totals go into the header (3) while the
  // control file is still open. Key -1 on a create is Btrieve's way to refuse to replace an
  // existing file.
  EXPECT_EQ(calls, (Strings{"HIRKA01.DAT 14 key -1", "HIRKA01.DAT 0", "HIRKA01.DAT 2",
                            "HIRKA01.DAT 2",         "HIRKA01.DAT 1", "HIRKA03.DAT 14 key -1",
                            "HIRKA01.DAT 0",         "HIRKA01.DAT 5", "HIRKA01.DAT 3",
                            "HIRKA01.DAT 27",        "HIRKA01.DAT 2", "HIRKA03.DAT 0",
                            "HIRKA03.DAT 2",         "HIRKA01.DAT 5", "00000001.1 14",
                            "00000001.1 0 key -1",   "00000001.1 2",  "HIRKA01.DAT 3",
                            "HIRKA01.DAT 1",         "00000001.1 1",  "HIRKA03.DAT 1"}));

  // Numbers go low byte first: 62, 1 is 62 + 256 = 318, and 0, 0x10 is a page of 4096 bytes.
  const auto file = [](char length_low, char length_high, char keys) {
    return std::string{length_low, length_high, 0, 0x10, keys, 0} + "0000\x20\0"s + "0000";
  };
  // The flags are Btrieve's bits: 1 allows duplicates, 2 lets the value change, and 16 says that
  // another segment of the same key follows, so 19 is 16 + 2 + 1.
  const auto segment = [](char position, char length, char flags) {
    return std::string{position, 0, length, 0, flags, 0} + "0000000000";
  };
  // The control file declares two keys but has four segments: the two 19s chain the segments at 1,
  // 143 (0x8F) and 4 into key 1.
  EXPECT_EQ(specifications,
            (Strings{file('\xD0', 0, 2) + segment(1, 11, 2) + segment(1, 3, 19) +
                         segment('\x8F', 8, 19) + segment(4, 8, 3),
                     file(96, 0, 1) + segment(1, 11, 3), file(62, 1, 1) + segment(1, 12, 3)}));
}

TEST_F(ReportWriterTest, NumbersTheLinesByTheirControlsAndCopiesThemAll) {
  make_folder(R"(D:\KELD\TEXTOS)");
  common_area.text_copy_switch = "S";
  open_job();
  for (const PrintLine& line : std::initializer_list<PrintLine>{{"01", "a"},
                                                                {"99", "b"},
                                                                {"01", "c"},
                                                                {"02", "d"},
                                                                {"00", "e"},
                                                                {"01", "f"},
                                                                {"99", "g"},
                                                                {"99", "h"},
                                                                {"00", "i"}}) {
    // Set again before each line, to show that the writer blanks it even for line a, which it does
    // not spool.
    common_area.line_notice_text = "NOTICE";
    writer.write_spool_line(line);
    EXPECT_TRUE(common_area.line_notice_text.is_blank());
  }
  close_job();

  const SpooledJob job = last_job(common_area);
  // Line a is missing because no 99 has begun a page yet; the text copy below still has it.
  EXPECT_EQ(job.texts(), (Strings{"b", "c", "d", "e", "f", "g", "h", "i"}));
  // Control 00 stays on the line before it, so e shares number 03 with d. The first 12 characters
  // of the two are then equal, and these are the line file's whole key, which is why that key
  // allows duplicates.
  EXPECT_EQ(line_keys(job),
            (Strings{"00000101000099", "00000102000001", "00000103000002", "00000103000000",
                     "00000104000001", "00000201000099", "00000301000099", "00000301000000"}));
  EXPECT_EQ(job.header.total_pages.value(), 3);
  EXPECT_EQ(job.header.total_lines.value(), 8);
  EXPECT_EQ(read_file(job.text_copy_path), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n");

  // The next job counts from nothing, and its index entry keeps the path though it has no copy.
  common_area.text_copy_switch = "N";
  run_report({{NEXT_LINE, "BEFORE ANY PAGE"}});
  const SpooledJob next = last_job(common_area);
  EXPECT_EQ(next.texts(), Strings{});
  EXPECT_EQ(next.header.total_lines.value(), 0);
  EXPECT_EQ(next.text_copy_path, job.text_copy_path);
  EXPECT_THAT(read_file(job.text_copy_path), testing::StartsWith("a\r\n"));
}

TEST_F(ReportWriterTest, NamesTheCopyAfterTheTitleAndKeepsItInTheUsersFolder) {
  const std::string stamp = "_15_03_2024_09_07_30_25";
  const std::string first_42(42, 'X');
  // Dots become underscores within the first 42 characters and stay after them, while slashes and
  // backslashes are replaced on both sides of that limit. A run of blanks ends the name, as in
  // CAJA, and a long title is cut to 61 characters.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"CHEQUES DEL DIA", "CHEQUES_DEL_DIA" + stamp},
      {"CAJA Y BANCOS S.A.", "CAJA Y_BANCOS_S_A_" + stamp},
      {"CAJA    CHICA", "CAJA" + stamp},
      {std::string(41, 'X') + ".. AB", std::string(41, 'X') + "_. AB" + stamp},
      {std::string(70, 'X'), std::string(61, 'X') + stamp},
      {R"(..\..\C:*?"<>|)" + "\t\x7F"s, "______C_________" + stamp},
      {first_42 + R"(\..\../EVIL)", first_42 + "_.._.._EVIL" + stamp},
  };
  const std::string folder = R"(D:\KELD\TEXTOS\00000042)";
  make_folder(R"(D:\KELD\TEXTOS)");
  // A blank switch makes a copy just as S does; N turns it off.
  common_area.text_copy_switch = " ";
  for (const auto& [title, name] : cases) {
    common_area.option_title = title;
    run_report();
    EXPECT_EQ(files_in(folder), Strings{name});
    // The index keeps 85 characters of the path. The folder and its backslash take 24, so the
    // title of 61 X fills the rest and the stamp is lost there, though the file on disk has it.
    EXPECT_EQ(last_job(common_area).text_copy_path, (folder + '\\' + name).substr(0, 85));
    // The next case expects a single file in the folder, and the writer makes this folder again by
    // itself.
    std::filesystem::remove_all(path_of(folder));
  }
}

TEST_F(ReportWriterTest, KeepsTheCopyInTheFolderOfTheUserNumbersDigits) {
  make_folder(R"(D:\KELD\TEXTOS)");
  common_area.text_copy_switch = "S";
  common_area.user_number = std::string_view{R"(..\..\x)"};
  Date from = "20240301";
  Date to = "20240331";
  VORPT18A(&common_area, &from, &to);
  // Dots and backslashes in the user number must not reach the path, or the copy would land
  // outside TEXTOS.
  EXPECT_EQ(files_in(R"(D:\KELD\TEXTOS)"), Strings{"00000080"});
  EXPECT_EQ(files_in(R"(D:\KELD\TEXTOS\00000080)").size(), 1U);
}

// Two stations of one user report under one title in one hundredth of a second. A copy takes its
// name only while no file has it, so the later one counts its stamp on, and each job's index names
// its own copy, which holds its own lines.
TEST_F(ReportWriterTest, TwoStationsOfOneUserInOneHundredthNeverShareACopy) {
  // A copy claims its name by a renaming, which must refuse a name that holds a file, as the host's
  // guide asks of the suite: with one that replaces, the later copy takes the earlier one's name.
  const PinnedDialect refusing{{.missing = "35", .renaming_replaces = false}};
  const std::string folder = R"(D:\KELD\TEXTOS\00000042)";
  make_folder(R"(D:\KELD\TEXTOS)");
  common_area.text_copy_switch = "S";
  common_area.option_title = "CHEQUES";
  const std::string stamp = "CHEQUES_15_03_2024_09_07_30_";
  struct Case {
    std::string arrives;  ///< The call of this station before which the other one reports.
    Strings copies;       ///< Each copy's name and lines.
  };
  // Before the first line the name is this station's; before its renaming, it was still free.
  for (const Case& c : {Case{"write", {stamp + "25 SEVEN\r\n", stamp + "26 EIGHT\r\n"}},
                        Case{"RENAME", {stamp + "25 EIGHT\r\n", stamp + "26 SEVEN\r\n"}}}) {
    SCOPED_TRACE(c.arrives);
    std::filesystem::remove_all(path_of(folder));
    bool other_station = false, arrived = false;
    const auto at = [&](std::string_view call) {
      // The order of the tests matters: the exchange comes last, so a call of another kind does
      // not use up the one arrival. The first test keeps the other station's own writes and
      // renames from starting a further station.
      if (other_station || call != c.arrives || std::exchange(arrived, true)) return;
      EXPECT_EQ(as_other_station([&] {
                  other_station = true;
                  common_area.station_number = 8;
                  // The fixture's writer is in the middle of its job, so the other station needs
                  // one of its own.
                  ReportWriter other;
                  other.open_spool_job(common_area, {"VORPT18A", "15", 129});
                  other.write_spool_line({NEW_PAGE, "EIGHT"});
                  other.close_spool_job();
                  other.close_spool_files();
                  return 0;
                }),
                0);
    };
    const FileHandlerFaults watch{[&](unsigned operation, std::string_view name) {
      if (operation == RT_FILE_WRITE && name.starts_with(folder)) at("write");
      return "";
    }};
    // The other station reports before the call is forwarded, so it takes the stamp ending in 25
    // while this station's renaming is still to come. That renaming is then refused, and this copy
    // moves on to 26.
    const Interceptor rename{"RENAME", [&](Call& call) {
                               if (call.text(0).starts_with(folder)) at("RENAME");
                               call.forward();
                             }};
    run_report({{NEW_PAGE, "SEVEN"}});
    // Without this check the case could pass with no meeting of the two stations.
    EXPECT_TRUE(arrived);

    const std::vector<SpooledJob> jobs = spooled_jobs(common_area);
    ASSERT_GE(jobs.size(), 2U);
    Strings copies;
    // The spool keeps the jobs of the earlier case, so the last two belong to this one.
    for (const SpooledJob& job : {jobs.at(jobs.size() - 2), jobs.back()}) {
      copies.push_back(job.text_copy_path.substr(folder.size() + 1) + " " +
                       read_file(job.text_copy_path));
    }
    // Job order need not be the order of the copies' names.
    std::ranges::sort(copies);
    EXPECT_EQ(copies, c.copies);
    EXPECT_EQ(files_in(folder), (Strings{stamp + "25", stamp + "26"}));
  }
}

TEST_F(ReportWriterTest, SpoolsAllTheSameWhereThereIsNoFolderForCopies) {
  common_area.text_copy_switch = "S";
  run_report();
  EXPECT_EQ(last_job(common_area).texts(), Strings{"TITLE"});
  // The writer makes the user's folder but not TEXTOS, whose absence means that no copy is kept.
  EXPECT_FALSE(exists(R"(D:\KELD\TEXTOS)"));
}

TEST_F(ReportWriterTest, CompressesOnlyAReportWiderThanThePrinter) {
  // The report is 129 wide, so this is the limit: an equal width prints uncompressed at 60 lines a
  // page, and one column less switches to 80.
  common_area.printer_width = 129;
  run_report();
  EXPECT_EQ(common_area.active_print_setting, "0010");
  EXPECT_EQ(common_area.lines_per_page, "0060");

  common_area.printer_width = 128;
  run_report();
  EXPECT_EQ(common_area.active_print_setting, "0017");
  EXPECT_EQ(common_area.lines_per_page, "0080");
}

}  // namespace
}  // namespace treasury::test
