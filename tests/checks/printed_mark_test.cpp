// The mark on a printed check's movements, with its notices and its transaction.
#include "tests/checks/check_test.h"
#include "tests/support/notices.h"

namespace treasury::test {
namespace {

class PrintedMark : public CheckTest {
 protected:
  PrintedMark() {
    switch_notices_on(common_area);
    use_model({"{MONTO}"});
    store<BankMovementFile>({movement("0000000077", "TWIN"), movement("0000000078")});
  }

  void unmark() {
    FileModule<BankMovementFile> file{common_area, OPEN_MODE_NORMAL};
    for (BankMovementRecord record : records_of<BankMovementFile>()) {
      file.get_equal(record);
      record.printed_flag = "N";
      file.update(record);
    }
    file.close();
  }
};

TEST_F(PrintedMark, IsSetOnTwinsOnceEachWithAStampAndANotice) {
  common_area.error_flag = "1";
  print_check();
  print_check();
  check.printed_flag = "S";
  print_check();

  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(take_printed().size(), 6U);
  EXPECT_EQ(marks(), "SSN");
  const auto movements = records_of<BankMovementFile>();
  EXPECT_EQ(
      text_of(movements[1].change_stamp),
      std::string("\0\0\0\x04\x2F\0\0\0\0\x7F\0\x90\x73\x02\x5F\x31\x02\x02\x40\x30\x5F", 21));
  const auto written = notices(common_area);
  ASSERT_EQ(written.size(), 2U);
  EXPECT_EQ(heading_of(written[1]), "VORPA03 01 VORPT10A");
  EXPECT_EQ(written[1].notice_record_image, text_of(movements[1]));
}

TEST_F(PrintedMark, NeedsNoTransactionWhereTheyAreOff) {
  common_area.transaction_mode = "2";
  CallLog log{"TRANSAC"};
  print_loan_check();
  EXPECT_EQ(log.take(), Strings{});
  EXPECT_EQ(marks(), "SSN");
  EXPECT_EQ(heading_of(notices(common_area).at(0)), "VORPA03 01 VORPT10A1");
}

TEST_F(PrintedMark, IsOnAllMovementsOrTheCallerIsToldAndItIsOnNone) {
  int failed_runs = 0;
  // It ends with the run that has fewer calls than the number of the one that is to fail.
  for (int failing = 1, calls = 0; calls >= failing - 1; ++failing) {
    for (const char* program : {"VORPT10A", "VORPA02"}) rt_cancel(program);
    common_area.log_identity = Digits<4>{failing};  // so that no earlier notice is in the way
    calls = 0;
    {
      const RecordManagerFaults faults{[&](const RecordManagerCall&) {
        return ++calls == failing ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      print_check();
    }
    EXPECT_THAT(text_of(audit_log().back()), testing::HasSubstr("Vorpt10a"));
    const bool failed = !take_failure().empty();
    failed_runs += failed ? 1 : 0;
    EXPECT_EQ(marks(), failed ? "NNN" : "SSN") << "call " << failing;
    take_reports();
    unmark();
  }
  // The account's open and read; the loan entries' open; the begin; the movements' open, three
  // reads and two updates; the commit.
  EXPECT_EQ(failed_runs, 11);
}

}  // namespace
}  // namespace treasury::test
