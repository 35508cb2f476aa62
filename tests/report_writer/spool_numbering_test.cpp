// How jobs get their numbers, alone and among other stations.
#include <map>

#include "platform/transaction.h"
#include "records/catalogue_record.h"
#include "tests/report_writer/report_fixture.h"
#include "tests/support/keyed_records.h"

namespace treasury::test {
namespace {

using SpoolNumberingTest = ReportFixture;

TEST_F(SpoolNumberingTest, EachEnvironmentCountsOnByItself) {
  run_report();
  // The counter holds the last number given, so 41 makes the next job 42, while environment 2
  // still begins at 1.
  counter("1", BTR_UPDATE, [](auto& record) { record.last_spool_number = 41; });
  run_report();
  common_area.environment_code = "2";
  run_report();
  EXPECT_EQ(job_keys(), (Strings{"00100000001", "00100000042", "00200000001"}));
  EXPECT_EQ(files_in(R"(D:\KELD\SPOOL)"),
            (Strings{"00000001.1", "00000001.2", "00000042.1", "HIRKA01.DAT", "HIRKA03.DAT"}));
}

TEST_F(SpoolNumberingTest, PassesOverTheCountersOwnKeyAndNumbersInUse) {
  run_report();
  // The key takes the last eight digits. 100000000 gives 00000000, the counter's own key;
  // 100000001 gives 00000001, which is in use; 100000002 gives the free 00000002. The counter
  // itself keeps all nine digits.
  counter("1", BTR_UPDATE, [](auto& record) { record.last_spool_number = 99'999'999; });
  run_report();
  EXPECT_EQ(job_keys(), (Strings{"00100000001", "00100000002"}));
  EXPECT_EQ(counter().last_spool_number.value(), 100'000'002);
}

TEST_F(SpoolNumberingTest, ACounterThatRestartsGivesTheFirstFreeNumber) {
  run_report({{NEW_PAGE, "FIRST"}});
  counter("1", BTR_UPDATE, [](auto& record) {
    record.last_spool_number = 41;
    // With this marker the 41 is disregarded and the search starts at 1, which the first job
    // holds, so the next two get 2 and 3.
    record.numbering_marker = "000";
  });
  run_report();
  run_report();
  EXPECT_EQ(job_keys(), (Strings{"00100000001", "00100000002", "00100000003"}));
  // A number given twice would have put a new line file in place of this job's.
  EXPECT_EQ(spooled_jobs(common_area).front().texts(), Strings{"FIRST"});
}

TEST_F(SpoolNumberingTest, AnExistenceTestThatMissesTheSharedFilesCostsNoJob) {
  run_report({{NEW_PAGE, "FIRST"}});
  {
    // The call is not forwarded, so the shared files look missing although they exist. The writer
    // then tries to create them, and that must not empty them.
    Interceptor misses{"EXIST", [](Call& call) { call.at<CallResult>(1) = "99"; }};
    run_report({{NEW_PAGE, "SECOND"}});
  }
  EXPECT_EQ(job_keys(), (Strings{"00100000001", "00100000002"}));
  Strings indexed;
  for (const auto& entry : records_at<SpoolIndexRecord>(common_area, INDEX_PATH)) {
    indexed.emplace_back(text_of(entry.index_spool_key));
  }
  EXPECT_EQ(indexed, (Strings{"00100000001", "00100000002"}));
  EXPECT_EQ(last_job(common_area).texts(), Strings{"SECOND"});
}

TEST_F(SpoolNumberingTest, AControlFileLeftEmptyByAnAbortGetsItsCounters) {
  Transaction transaction{common_area};
  ASSERT_TRUE(transaction.begin());
  run_report();
  // The abort takes back the records but leaves the file, so the next job finds a control file
  // without counters and has to store both.
  transaction.abort_transaction();
  ASSERT_TRUE(exists(CONTROL_PATH));
  ASSERT_EQ(job_keys(), Strings{});

  run_report({{NEW_PAGE, "AFTER THE ABORT"}});
  EXPECT_EQ(last_job(common_area).texts(), Strings{"AFTER THE ABORT"});
  EXPECT_EQ(counter("2").last_spool_number.value(), 0);
}

TEST_F(SpoolNumberingTest, SoDoesOneWhoseCreatorStoppedBetweenTheTwo) {
  run_report();
  // Counter 1 remains, which is the state after a creator that stored just the first of the two.
  counter("2", BTR_DELETE);
  common_area.environment_code = "2";
  run_report();
  EXPECT_EQ(job_keys(), (Strings{"00100000001", "00200000001"}));
}

TEST_F(SpoolNumberingTest, AMissingCounterIsNotMadeUpWhileTheFileHasRecords) {
  run_report();
  counter("1", BTR_DELETE);
  // No lines are sent, so the failed opening is the single report. A counter made up here would
  // hide the loss of the old one.
  run_report({});
  EXPECT_EQ(take_reports(), Strings{"HIRKA01 5 4"});
  EXPECT_EQ(job_keys(), Strings{"00100000001"});
}

TEST_F(SpoolNumberingTest, DrawsAgainWhenAnotherStationUpdatesTheCounterFirst) {
  run_report();
  bool overtaken = false;
  const RecordManagerFaults rival{[&](const RecordManagerCall& call) {
    // The flag is set before the nested update, which passes through this same callback and would
    // otherwise start another without end. The writer's own update then rests on an outdated read,
    // so it must read 7 and draw 8.
    if (call.operation == BTR_UPDATE && !std::exchange(overtaken, true)) {
      counter("1", BTR_UPDATE, [](auto& record) { record.last_spool_number = 7; });
    }
    return BTR_STATUS_SUCCESS;
  }};
  run_report();
  EXPECT_EQ(job_keys(), (Strings{"00100000001", "00100000008"}));
}

TEST_F(SpoolNumberingTest, RepeatsEveryCallThatMeetsALockOnASharedFile) {
  int calls = 0;
  {
    const RecordManagerFaults locks{[&](const RecordManagerCall& call) {
      const bool can_wait = call.operation != BTR_CREATE && call.operation != BTR_CLOSE;
      // Two calls out of three are answered with a lock, so a request gets through at its third
      // try. The count comes last in the condition and thus leaves out creates, closes and line
      // files.
      const bool locked = call.file.ends_with(".DAT") && can_wait && ++calls % 3 != 0;
      return locked ? BTR_STATUS_RECORD_LOCKED : BTR_STATUS_SUCCESS;
    }};
    run_report();
  }
  EXPECT_EQ(job_keys(), Strings{"00100000001"});
  EXPECT_EQ(last_job(common_area).header.total_lines.value(), 1);
}

TEST_F(SpoolNumberingTest, StationsThatReportAtOnceLoseNoJob) {
  constexpr int JOBS_EACH = 15;
  // The shared files exist before the stations start, so they compete for numbers and not for the
  // creation.
  run_report({{NEW_PAGE, "0"}});
  std::vector<std::function<int()>> stations;
  for (const char* name : {"1", "2", "3"}) {
    stations.push_back(start_other_station([&] {
      for (int job = 0; job < JOBS_EACH; ++job) run_report({{NEW_PAGE, name}});
      return static_cast<int>(take_reports().size());
    }));
  }
  // Calling the function gives the station's result, here its number of error reports.
  for (const auto& error_reports_of : stations) EXPECT_EQ(error_reports_of(), 0);

  // Counting by text shows both a lost job and a line that went into another station's job.
  std::map<Strings, int> jobs_by_text;
  for (const SpooledJob& job : spooled_jobs(common_area)) {
    EXPECT_EQ(job.header.total_lines.value(), 1);
    ++jobs_by_text[job.texts()];
  }
  EXPECT_EQ(jobs_by_text,
            (std::map<Strings, int>{
                {{"0"}, 1}, {{"1"}, JOBS_EACH}, {{"2"}, JOBS_EACH}, {{"3"}, JOBS_EACH}}));
  // 1 + 3 * 15 = 46, as many as there are jobs, so no number was skipped or drawn twice.
  EXPECT_EQ(counter().last_spool_number.value(), 1 + 3 * JOBS_EACH);
}

}  // namespace
}  // namespace treasury::test
