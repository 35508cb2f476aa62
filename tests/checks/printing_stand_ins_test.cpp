// The stand-ins for the amount in words and the print services, and the host's two files.
#include "platform/printing.h"
#include "tests/support/notices.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using PrintingStandIns = TreasuryTest;

// The amounts are picked for the turns of Spanish: UNO shortens to UN before MIL and MILLONES,
// CIEN becomes CIENTO before a smaller number, a single thousand is plain MIL, and a BILLON is a
// million millions. The last amount gives no words because of their length, 119 characters, not
// its size: larger amounts above it are spelled out.
TEST_F(PrintingStandIns, SpellAmountsInSpanish) {
  for (const auto& [cents, words] : std::vector<std::pair<Cents, std::string_view>>{
           {5, "CERO CON 05/100"},
           {1'45, "UNO CON 45/100"},
           {16'00, "DIECISEIS CON 00/100"},
           {30'00, "TREINTA CON 00/100"},
           {100'00, "CIEN CON 00/100"},
           {131'00, "CIENTO TREINTA Y UNO CON 00/100"},
           {1'100'00, "MIL CIEN CON 00/100"},
           {21'021'00, "VEINTIUN MIL VEINTIUNO CON 00/100"},
           {100'500'00, "CIEN MIL QUINIENTOS CON 00/100"},
           {101'000'00, "CIENTO UN MIL CON 00/100"},
           {1'000'000'00, "UN MILLON CON 00/100"},
           {31'001'700'00, "TREINTA Y UN MILLONES MIL SETECIENTOS CON 00/100"},
           {1'000'000'000'00, "MIL MILLONES CON 00/100"},
           {2'001'000'000'00, "DOS MIL UN MILLONES CON 00/100"},
           {1'000'001'000'000'00, "UN BILLON UN MILLON CON 00/100"},
           {9'000'000'000'900'99, "NUEVE BILLONES NOVECIENTOS CON 99/100"},
           {444'444'444'44, ""},
       }) {
    EXPECT_EQ(amount_in_words(common_area, cents, "000"), words);
  }
}

// Each service gathers a job of its own, even when their calls alternate. Nothing reaches the disk
// before function 98, whose own text is not printed. Trailing blanks are dropped, leading ones and
// empty lines are kept.
TEST_F(PrintingStandIns, WriteEachFinishedJobToAFileOfItsOwn) {
  const auto send = [&](auto service, std::string_view function, std::string_view line) {
    PrintRequest request;
    request.print_function = function;
    request.line_text = line;
    service(common_area, request);
  };
  send(print, "01", " one   \r\n");
  send(print_without_api, "00", "other");
  send(print, "01", "");
  EXPECT_EQ(files_in(R"(D:\KELD\IMPRESOS)"), Strings{});
  send(print, "98", "not a line");
  // This job has no lines, so it makes no file and uses up no number: the other service's job
  // becomes 000002.
  send(print, "98", "");
  send(print_without_api, "98", "");

  EXPECT_EQ(files_in(R"(D:\KELD\IMPRESOS)"), (Strings{"000001.TXT", "000002.TXT"}));
  EXPECT_EQ(read_file(R"(D:\KELD\IMPRESOS\000001.TXT)"), " one\r\n\r\n");
  EXPECT_EQ(read_file(R"(D:\KELD\IMPRESOS\000002.TXT)"), "other\r\n");
}

// Finding the queue's file already there counts as success, and its content stays. The integration
// file is asked for with no path set in this test, and the answer is a status, not a file.
TEST_F(PrintingStandIns, NeverCreateAHostsFileOverAnExistingOne) {
  common_area.print_queue_path = R"(D:\COLA.DAT)";
  write_file(common_area.print_queue_path, "waiting");
  EXPECT_EQ(suite_create_print_queue(&common_area), 0);
  EXPECT_EQ(read_file(common_area.print_queue_path), "waiting");
  EXPECT_EQ(suite_create_integration_file(&common_area), BTR_STATUS_UNUSABLE_NAME);
}

}  // namespace
}  // namespace treasury::test
