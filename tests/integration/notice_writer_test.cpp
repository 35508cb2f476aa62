// The integration-notice writer: what it writes, when, and how it meets failures.
#include "COPYS/integration/notice_writer.h"

#include "tests/support/notices.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

// Announces table updates through one writer and checks the notices stored, the record manager
// calls made and the failures reported. The fixture switches notices on in the common area, which
// also holds the file's path, its position block and the switches. Tests steer the writer by
// changing those fields between announcements.
class Notices : public TreasuryTest {
 protected:
  Notices() { switch_notices_on(common_area); }

  void announce(std::string_view table = "Vorpa03") {
    writer.write_integration_notice(common_area, table, NOTICE_UPDATED, "image");
  }

  NoticeWriter writer{"Vorpt10a1"};
};

TEST_F(Notices, AreStampedAndNumberedWithinOneInstant) {
  announce();
  announce();

  const auto written = notices(common_area);
  ASSERT_EQ(written.size(), 2U);
  EXPECT_EQ(text_of(written[0]),
            "LOG-IDENTITY      VORPA03   20240315090730250100000VORPT10A1 image" +
                std::string(3495, ' ') + std::string("\0\0\0\x04\x2F\0\0\0\0\x7F", 10));
  // The second notice falls in the same instant, so its sequence goes on from the first one's
  // 00000.
  EXPECT_EQ(written[1].notice_sequence, "00001");
}

TEST_F(Notices, FollowTheSwitches) {
  struct Case {
    const char *general, *setting, *modules, *table;
    std::size_t count;
  };
  constexpr const char* ON = "SI GRABA INTEGRA5";
  std::size_t before = 0;
  for (const Case& c : {Case{"1", "", "SSS", "ZAFEA01", 1}, Case{"1", ON, "SSS", "VORPA03", 1},
                        Case{"1", ON, "  S", "wimoa58", 2}, Case{"1", ON, "S S", "BEXUA02", 1},
                        Case{"2", ON, "SSS", "ZAFEA01", 0}, Case{"0", ON, "S", "ZAFEA01", 1},
                        Case{" ", ON, "S", "zafea01", 0}}) {
    common_area.integration_switch = c.general;
    common_area.integration_setting_text = c.setting;
    common_area.integration_module_switches = c.modules;
    announce(c.table);
    const std::size_t after = notices(common_area).size();
    // Notices pile up over the cases, so each is judged by the growth: after totals of 1 and 2,
    // the third case reaches 4 and counts 2. The exchange stores the new total for the next case.
    EXPECT_EQ(after - std::exchange(before, after), c.count) << c.general << ' ' << c.table;
  }
}

TEST_F(Notices, OpenTheFileOnceAndAgainWhenItIsLost) {
  CallLog log{"_BTRV"};
  announce();
  announce("VORPA26");
  // Operation 0 is Open and 2 is Insert: the second notice needs no Open.
  EXPECT_EQ(log.take(), (Strings{"_BTRV 0", "_BTRV 2", "_BTRV 2"}));

  common_area.integration_position_block = {};
  announce("VORPA27");
  // The first Insert fails on the emptied block, and is repeated after a new Open. The notice is
  // neither lost nor doubled.
  EXPECT_EQ(log.take(), (Strings{"_BTRV 2", "_BTRV 0", "_BTRV 2"}));
  EXPECT_EQ(notices(common_area).size(), 3U);
}

TEST_F(Notices, ThatFailAreReportedAndLeaveTheErrorFlagAlone) {
  common_area.integration_file_path = R"(D:\NONE.DAT)";
  announce();
  // Undoes the failure just set up, so that each one is met alone.
  switch_notices_on(common_area);
  common_area.integration_data_length = 3572;
  announce();
  switch_notices_on(common_area);
  {
    const RecordManagerFaults all_taken{[](const RecordManagerCall& call) {
      return call.operation == BTR_INSERT ? BTR_STATUS_DUPLICATE_KEY : BTR_STATUS_SUCCESS;
    }};
    announce();
  }

  // Operation and status of each failure: Open finds no file (12), Insert has a wrong data length
  // (22), Insert meets a duplicate key (5). Though every Insert is refused as a duplicate, one
  // report is made.
  EXPECT_EQ(take_reports(), (Strings{"INTEGRA1 0 12", "INTEGRA1 2 22", "INTEGRA1 2 5"}));
  EXPECT_EQ(notices(common_area).size(), 0U);
  EXPECT_EQ(common_area.error_flag, "0");
}

}  // namespace
}  // namespace treasury::test
