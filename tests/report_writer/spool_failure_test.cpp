// A job that cannot be opened, written or closed says so, and harms no other.
#include "tests/report_writer/report_fixture.h"

namespace treasury::test {
namespace {

using SpoolFailureTest = ReportFixture;

// A report gives the file, the operation and the status: an insert (2) answered with 3, Btrieve's
// status for a file that is not open.
const std::string LINE_LOST = "HIRKA02 2 3";

TEST_F(SpoolFailureTest, EachFailedCallIsReportedAndLeavesTheCounterACounter) {
  // What is reported when the first, the second ... call of a one-line job answers 2.
  const std::vector<Strings> reports_by_call{
      {"HIRKA01 0 2", LINE_LOST},
      {"HIRKA01 5 2", LINE_LOST},
      {"HIRKA01 3 2", LINE_LOST},
      {"HIRKA01 27 2", LINE_LOST},
      {"HIRKA01 2 2", LINE_LOST},
      {"HIRKA03 0 2", LINE_LOST},
      {"HIRKA03 2 2", LINE_LOST},
      {"HIRKA01 5 2", LINE_LOST},
      {"HIRKA02 14 2", "HIRKA02 0 12", LINE_LOST},
      {"HIRKA02 0 2", LINE_LOST},
      {"HIRKA02 2 2"},
      {"HIRKA01 3 2"},
      {"HIRKA01 1 2"},
      {"HIRKA02 1 2"},
      {"HIRKA03 1 2"},
  };
  constexpr std::size_t CALLS_OF_THE_OPENING = 10;
  SpoolCounterRecord fresh;
  fresh.spool_key.spool_environment = "1";
  // Creates the shared files, so that the calls of creation do not shift the table.
  run_report();
  for (std::size_t failing = 0; failing < reports_by_call.size(); ++failing) {
    SCOPED_TRACE(failing);
    // A mark that a completed opening overwrites with 60; a failed one must leave it alone.
    common_area.lines_per_page = 33;
    {
      std::size_t calls = 0;
      const RecordManagerFaults fault{[&](const RecordManagerCall&) {
        return calls++ == failing ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      run_report();
    }
    EXPECT_EQ(take_reports(), reports_by_call[failing]);
    EXPECT_EQ(common_area.lines_per_page, failing < CALLS_OF_THE_OPENING ? "0033" : "0060");

    SpoolCounterRecord but_for_its_number = counter();
    // The number rises from run to run, so it is left out of the comparison. A job header or
    // totals written over the counter would show in the other fields.
    but_for_its_number.last_spool_number = 0;
    EXPECT_EQ(text_of(but_for_its_number), text_of(fresh));
  }
}

TEST_F(SpoolFailureTest, ALineThatCannotBeStoredIsCountedAndNotTriedAgain) {
  run_report();
  open_job();
  writer.write_spool_line({NEW_PAGE, "KEPT"});
  {
    // A lock on a shared file is waited out, but the line file belongs to one job: a single report
    // shows that the insert was not repeated.
    const RecordManagerFaults fault{[](const auto&) { return BTR_STATUS_RECORD_LOCKED; }};
    writer.write_spool_line({NEXT_LINE, "LOST"});
  }
  close_job();
  EXPECT_EQ(take_reports(), Strings{"HIRKA02 2 84"});
  EXPECT_EQ(last_job(common_area).texts(), Strings{"KEPT"});
  // The lost line is counted too, so the total is 2 with one line stored.
  EXPECT_EQ(last_job(common_area).header.total_lines.value(), 2);
}

TEST_F(SpoolFailureTest, AJobThatFailedToOpenNeverWritesIntoTheOneBefore) {
  {
    const RecordManagerFaults files_stay_open{[](const RecordManagerCall& call) {
      // The line file of environment 1 stays open, ready to take the next job's lines by mistake.
      const bool fails = call.operation == BTR_CLOSE && call.file.ends_with(".1");
      return fails ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
    }};
    run_report({{NEW_PAGE, "EARLIER"}});
  }
  // The control file has counters for 1 and 2 only, so the read answers 4, key not found.
  common_area.environment_code = "3";
  run_report({{NEXT_LINE, "BEFORE ANY PAGE"}, {NEW_PAGE, "LATER"}, {NEXT_LINE, "LATER"}});

  // The line before any page is dropped without a report; the two LATER lines give one each.
  EXPECT_EQ(take_reports(), (Strings{"HIRKA02 1 2", "HIRKA01 5 4", LINE_LOST, LINE_LOST}));
  const std::vector<SpooledJob> jobs = spooled_jobs(common_area);
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_EQ(jobs[0].texts(), Strings{"EARLIER"});
  EXPECT_EQ(jobs[0].header.total_lines.value(), 1);
}

TEST_F(SpoolFailureTest, ACatalogueEntryThatCannotServeIsReported) {
  struct Case {
    const char* label;
    std::string_view path;
    int record_length;
    // Null where the job must run without a report.
    const char* report;
  };
  // Each wrong length is one more than the record's. The line file's path is built from the
  // control file's, which must therefore end in HIRKA01.DAT and fit: 41 characters are refused and
  // 40 pass.
  const Case cases[]{
      {"HIRKA01", "", 208, "HIRKA01 0 11"},
      {"HIRKA03", "", 96, "HIRKA03 0 11"},
      {"HIRKA01", CONTROL_PATH, 209, "HIRKA01 0 22"},
      {"HIRKA02", "", 319, "HIRKA02 0 22"},
      {"HIRKA03", INDEX_PATH, 97, "HIRKA03 0 22"},
      {"HIRKA01", R"(D:\KELD\SPOOL\CONTROL.DAT)", 208, "HIRKA02 14 11"},
      {"HIRKA01", R"(D:\KELD\SPOOL\SIXTEEN_LETTERS_HIRKA01.DAT)", 208, "HIRKA02 14 11"},
      {"HIRKA01", R"(D:\KELD\SPOOL\FIFTEEN_LETTERSHIRKA01.DAT)", 208, nullptr},
  };
  make_folder(R"(D:\KELD\SPOOL)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // All three entries are restored first, since the case before has spoiled one of them.
    catalogue("HIRKA01", CONTROL_PATH, 208);
    catalogue("HIRKA02", "", 318);  // the line file's path is never the catalogue's
    catalogue("HIRKA03", INDEX_PATH, 96);
    catalogue(c.label, c.path, c.record_length);
    run_report();
    EXPECT_EQ(take_reports(), c.report ? (Strings{c.report, LINE_LOST}) : Strings{});
  }
}

}  // namespace
}  // namespace treasury::test
