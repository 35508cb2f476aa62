// The report writer, driven as a report drives it.
#include "COPYS/report_writer/report_writer.h"

#include "tests/support/spool.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

class ReportWriterTest : public TreasuryTest {
 protected:
  ReportWriter writer;
};

TEST_F(ReportWriterTest, RoundTrips) {
  make_folder(R"(D:\KELD\TEXTOS)");
  common_area.text_copy_switch = "S";
  writer.open_spool_job(common_area, {"VORPT18A", "15", 129});
  writer.write_spool_line({NEW_PAGE, "TITLE"});
  writer.write_spool_line({AFTER_BLANK_LINE, "BODY"});
  writer.close_spool_job();
  writer.close_spool_files();

  const SpooledJob job = last_job(common_area);
  EXPECT_EQ(job.lines(), (Strings{"99|TITLE", "02|BODY"}));
  EXPECT_EQ(job.header.total_lines.value(), 2);
  EXPECT_EQ(read_file(job.text_copy_path), "TITLE\r\nBODY\r\n");
  LineCount count = 60;
  EXPECT_FALSE(count.overflows_page(common_area));
  ++count;
  EXPECT_TRUE(count.overflows_page(common_area));
}

}  // namespace
}  // namespace treasury::test
