// A report of the tests' own, which drives the writer as the programs do.
#pragma once

#include <initializer_list>

#include "COPYS/report_writer/report_writer.h"
#include "tests/support/spool.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {

inline constexpr std::string_view CONTROL_PATH = R"(D:\KELD\SPOOL\HIRKA01.DAT)";
inline constexpr std::string_view INDEX_PATH = R"(D:\KELD\SPOOL\HIRKA03.DAT)";

class ReportFixture : public TreasuryTest {
 protected:
  void open_job() { writer.open_spool_job(common_area, {"VORPT18A", "15", 129}); }

  void close_job() {
    writer.close_spool_job();
    writer.close_spool_files();
  }

  void run_report(std::initializer_list<PrintLine> lines = {{NEW_PAGE, "TITLE"}}) {
    open_job();
    for (const PrintLine& line : lines) writer.write_spool_line(line);
    close_job();
  }

  /// The keys of the jobs in the spool.
  Strings job_keys() {
    Strings keys;
    for (const SpooledJob& job : spooled_jobs(common_area)) {
      keys.emplace_back(text_of(job.header.spool_key));
    }
    return keys;
  }

  /// Reads a counter, and performs `then` on it after `change`.
  SpoolCounterRecord counter(const Text<1>& environment = "1", Operation then = BTR_UNLOCK,
                             const std::function<void(SpoolCounterRecord&)>& change = {}) {
    SpoolPath path = CONTROL_PATH;
    SpoolCounterRecord record;
    record.spool_key.spool_environment = environment;
    KeyedFile file;
    file.open(common_area, bytes_of(path), OPEN_MODE_NORMAL, bytes_of(record), sizeof record);
    EXPECT_EQ(file.request(common_area, BTR_GET_EQUAL, record), BTR_STATUS_SUCCESS);
    if (change) change(record);
    EXPECT_EQ(file.request(common_area, then, record), BTR_STATUS_SUCCESS);
    file.close(common_area, bytes_of(path), bytes_of(record));
    return record;
  }

  ReportWriter writer;
};

}  // namespace treasury::test
