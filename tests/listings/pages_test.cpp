// Page breaks, totals, and what one run of a listing hands on to the next.
#include "platform/transaction.h"
#include "tests/listings/listing_fixture.h"

namespace treasury::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class ListingPagesTest : public ListingFixture {
 protected:
  // Adds checks first to last, both included, to those already on file, in one transaction. A
  // failed ASSERT leaves this helper but not the test that called it.
  void store_checks(const BankAccountKey& account, int first, int last, Cents amount = 100) {
    std::vector<BankMovementRecord> checks;
    for (int number = first; number <= last; ++number) {
      checks.push_back(issued(account, "20240310", number, amount));
    }
    Transaction transaction{common_area};
    ASSERT_TRUE(transaction.begin());
    store<BankMovementFile>(checks);
    ASSERT_TRUE(transaction.end_transaction());
  }
};

// With a limit of 12, a page is full at 11 lines: eight of heading and three checks. The count of
// SOLES still goes on page 1 as its twelfth line, while check 9 has to open page 4.
TEST_F(ListingPagesTest, ALineThatOverflowsThePageStaysOnItAndSoDoesACountLine) {
  store_checks(SOLES, 1, 3);
  store_checks(DOLLARS, 4, 5);
  store_checks(EUROS, 6, 9);
  common_area.normal_lines_per_page = 12;
  const SpooledJob job = list(VORPT18A);
  EXPECT_EQ(outline(job), (Strings{"page 1", "1", "2", "3", "count 3", "page 2", "4", "5",
                                   "count 2", "page 3", "6", "7", "8", "page 4", "9", "count 4"}));
  EXPECT_EQ(job.header.total_pages.value(), 4);
  // Four headings of eight lines, then nine checks and three counts.
  EXPECT_EQ(job.header.total_lines.value(), 4 * 8 + 12);
}

// The 150 characters take three lines. Heading, check and one continuation make ten lines, which
// fills a page of 11, so the last piece of the reason falls on page 2.
TEST_F(ListingPagesTest, APageCanEndWithinAReason) {
  store<VoidedCheckFile>({voided(SOLES, 20240310, 1, "2", std::string(150, 'X'))});
  common_area.compressed_lines_per_page = 11;
  EXPECT_EQ(outline(list(VORPT31A)), (Strings{"page 1", "1", "more", "page 2", "more", "count 1"}));
}

// At 98 the first page takes 97 lines, 89 of them checks, and the other 31 go to a second page. At
// 99 the same 120 checks stay under one heading. The total counts this job's pages, not the
// running page number.
TEST_F(ListingPagesTest, APageOf99LinesNeverEnds) {
  store_checks(SOLES, 1, 120);
  common_area.normal_lines_per_page = 98;
  EXPECT_EQ(list(VORPT18A).header.total_pages.value(), 2);
  common_area.normal_lines_per_page = 99;
  EXPECT_EQ(list(VORPT18A).header.total_pages.value(), 1);
}

// Two amounts of 9,999,999,999,999.99 add up to 19,999,999,999,999.98, which has to print in full.
TEST_F(ListingPagesTest, ATotalNeverLosesItsLeadingDigits) {
  constexpr Cents LARGEST_AMOUNT = 999'999'999'999'999;
  store_checks(SOLES, 1, 2, LARGEST_AMOUNT);
  EXPECT_THAT(list(VORPT18A).texts().back(), EndsWith("   19999999999999.98"));
  // Brings the file to 9,300 checks. Their sum in cents, about 9.3 x 10^18, is beyond a signed
  // 64-bit integer, so asterisks must fill the field rather than a wrapped or shortened number.
  store_checks(SOLES, 3, 9300, LARGEST_AMOUNT);
  EXPECT_EQ(list(VORPT18A).texts().back(), text_with({{46, "No. DE CHEQUES GIRADOS    :   9,300"},
                                                      {110, "********************"}}));
}

TEST_F(ListingPagesTest, OnlyThePageNumberOutlivesARunEvenOneEndedByAFailedRead) {
  store_checks(DOLLARS, 1, 2);
  common_area.environment_code = "2";
  {
    // Only Get Next on the movement file fails. The first check is found by another operation and
    // so is printed before the run breaks off. The fault ends with this block, and the next run
    // reads normally.
    const RecordManagerFaults fault{[](const RecordManagerCall& call) {
      const bool fails = call.operation == BTR_GET_NEXT && call.file.ends_with("VORPA03.DAT");
      return fails ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
    }};
    const SpooledJob cut_short = list(VORPT18A);
    EXPECT_EQ(outline(cut_short), (Strings{"page 1", "1"}));
    // Eight heading lines and one check: a run that fails prints no count line.
    EXPECT_EQ(cut_short.header.total_lines.value(), 9);
    EXPECT_EQ(take_reports(), Strings{"VORPA03 6 2"});
  }

  common_area.environment_code = "1";
  const SpooledJob next = list(VORPT18A);
  // The page number goes on from the run that failed, but count and total start afresh. Had check
  // 1 of that run been kept, they would be 3 and 3.00.
  EXPECT_EQ(outline(next), (Strings{"page 2", "1", "2", "count 2"}));
  EXPECT_THAT(next.texts().front(), Not(HasSubstr("PRACTICAS")));
  // Index 8 is the first line below the heading. The currency sign must be there again although
  // the account is the one the last run stopped on.
  EXPECT_THAT(next.texts().at(8), HasSubstr("US$"));
  EXPECT_THAT(next.texts().back(), EndsWith(" 2.00"));

  // Cancelling the program drops what it keeps between runs, so its pages start from 1 again.
  rt_cancel("VORPT18A");
  EXPECT_EQ(outline(list(VORPT18A)).front(), "page 1");
}

}  // namespace
}  // namespace treasury::test
