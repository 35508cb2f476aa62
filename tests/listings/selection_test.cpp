// Which records each listing prints, in which groups, and which calls it makes for them.
#include "tests/listings/listing_fixture.h"

namespace treasury::test {
namespace {

class ListingSelectionTest : public ListingFixture {
 protected:
  // Runs a listing over the default dates and returns the calls made to these modules, in order,
  // as module name and operation. The job itself is dropped here and can still be had from
  // last_job().
  Strings calls_of(Entry listing) {
    CallLog log{"VORPA01", "VORPA02", "VORPA03", "VORPA04",
                "VORPA08", "VORPA09", "VORPA16", "DRALA15"};
    list(listing);
    return log.take();
  }
};

// Checks 1, 5 and 7 lie outside the dates, 3 and 4 are of other kinds, and 9 belongs to a company
// before the first one listed. Company "0002" is listed, as the run does not stop at the end of a
// company.
TEST_F(ListingSelectionTest, IssuedChecksAreReadMonthByMonthToTheEndOfTheFile) {
  store<BankMovementFile>({
      issued(SOLES, "20240304", 1),
      issued(SOLES, "20240320", 2),
      issued(SOLES, "20240320", 3, 100, "", "2"),
      issued(DOLLARS, "20240320", 4, 100, "", "3"),  // parts the two months' groups
      issued(SOLES, "20240411", 5),
      issued(SOLES, "20240410", 6),
      issued(SOLES, "20240501", 7),
      issued(LATER_COMPANY, "20240306", 8),
      issued({"0000", "002", "191-SOLES"}, "20240320", 9),
  });
  // Checks 2 and 6 are on the same account but have a count each: check 4, itself not printed,
  // comes between March and April and breaks the group.
  EXPECT_EQ(outline(list(VORPT18A)),
            (Strings{"page 1", "2", "count 1", "6", "count 1", "8", "count 1"}));
  // With the dates the wrong way round, not even a heading is printed.
  EXPECT_EQ(list(VORPT18A, "20240410", "20240305").lines(), Strings{});
}

// Check 3 comes between 2 and 4 in date order, so SOLES is counted twice. Check 5, dated 11 April,
// ends the whole run, and check 7 of the later company is not reached although its date is in
// range.
TEST_F(ListingSelectionTest, DeliveriesAreGroupedWithinEachDayAndEndAtTheFirstLaterOne) {
  store<CheckDeliveryFile>({delivered(SOLES, "20240304", 1), delivered(SOLES, "20240305", 2),
                            delivered(EUROS, "20240305", 3), delivered(SOLES, "20240306", 4),
                            delivered(SOLES, "20240411", 5),
                            delivered(LATER_COMPANY, "20240304", 6),
                            delivered(LATER_COMPANY, "20240307", 7)});
  EXPECT_EQ(outline(list(VORPT16A)),
            (Strings{"page 1", "2", "count 1", "3", "count 1", "4", "count 1"}));
  // The second name is the same program, whose page numbers run on.
  EXPECT_EQ(outline(list(VORPT16, "20240306", "20240411")),
            (Strings{"page 2", "4", "5", "count 2", "7", "count 1"}));
}

// Status "1" is passed over. Check 4 has the higher status "3" but lies outside the dates, so the
// run goes on. Check 7 has it within the dates and ends the run before company "0003" and check 8.
TEST_F(ListingSelectionTest, OnlyVoidedChecksAreListedUpToAHigherStatusInTheRange) {
  store<VoidedCheckFile>({
      voided(SOLES, 20240310, 1, "1"),
      voided(SOLES, 20240304, 2),
      voided(SOLES, 20240310, 3),
      voided(SOLES, 20240411, 4, "3"),
      voided(LATER_COMPANY, 20240310, 5, "1"),
      voided(LATER_COMPANY, 20240310, 6),
      voided(LATER_COMPANY, 20240310, 7, "3"),
      voided({"0003", "002", "191-SOLES"}, 20240310, 8),
  });
  const Strings expected{"page 1", "3", "count 1", "6", "count 1"};
  EXPECT_EQ(outline(list(VORPT31A)), expected);
  // Without this the second run would begin at page 2 and not match.
  rt_cancel("VORPT31A");
  // With each blank taken as a zero these are 20240305 and 20240410, the default dates, so the
  // outcome must be the same.
  EXPECT_EQ(outline(list(VORPT31A, "2024 3 5", "2024 41 ")), expected);
}

// The accounts get checks 1 to 4 in this order. Office "0002" sees 1, whose account is open to all
// offices, and 2, its own. Check 3 has no account on file, and 4 belongs to office "0003".
TEST_F(ListingSelectionTest, AnOfficeSeesItsOwnAccountsAndThoseOfAllOffices) {
  int number = 0;
  for (const BankAccountKey& account : {SOLES, DOLLARS, NOT_ON_FILE, EUROS}) {
    store<BankMovementFile>({issued(account, "20240310", ++number)});
    store<CheckDeliveryFile>({delivered(account, "20240310", number)});
    store<VoidedCheckFile>({voided(account, 20240310, number)});
  }
  common_area.office_filter = "0002";
  for (const Entry listing : {VORPT16A, VORPT18A, VORPT31A}) {
    EXPECT_EQ(outline(list(listing)), (Strings{"page 1", "1", "count 1", "2", "count 1"}));
  }
}

// Both checks have the same bank and account number. This listing puts them in one group, unlike
// the two in the next test, yet the filter must still look at each company's account: that of
// "0002" is in office "0003", so check 2 drops out.
TEST_F(ListingSelectionTest, VoidedChecksOfALaterCompanyAreFilteredByItsOwnAccount) {
  store<VoidedCheckFile>({voided(DOLLARS, 20240310, 1), voided(LATER_COMPANY, 20240310, 2)});
  EXPECT_EQ(outline(list(VORPT31A)), (Strings{"page 1", "1", "2", "count 2"}));
  common_area.office_filter = "0002";
  EXPECT_EQ(outline(list(VORPT31A)), (Strings{"page 2", "1", "count 1"}));
}

TEST_F(ListingSelectionTest, ALaterCompanysEqualAccountIsAGroupOfItsOwn) {
  store<BankMovementFile>({issued(DOLLARS, "20240310", 1), issued(LATER_COMPANY, "20240310", 2)});
  store<CheckDeliveryFile>(
      {delivered(DOLLARS, "20240310", 1), delivered(LATER_COMPANY, "20240310", 2)});
  // Columns are counted from 1, hence the subtraction before substr.
  for (const auto& [listing, currency_column] :
       {std::pair<Entry, std::size_t>{VORPT18A, 106}, {VORPT16A, 122}}) {
    // The pass before left the filter at "0002". This value lets the accounts of all offices
    // through.
    common_area.office_filter = "0000";
    const SpooledJob job = list(listing);
    EXPECT_EQ(outline(job), (Strings{"page 1", "1", "count 1", "2", "count 1"}));
    const Strings texts = job.texts();
    // After the eight heading lines come check 1, its count at index 9, and check 2 at index 10. A
    // sign carried over from the first group would show "US$" twice.
    EXPECT_EQ(texts.at(8).substr(currency_column - 1, 3), "US$");
    EXPECT_EQ(texts.at(10).substr(currency_column - 1, 3), "S/.");

    common_area.office_filter = "0002";
    // One run has gone before in this test, so the page number is 2.
    EXPECT_EQ(outline(list(listing)), (Strings{"page 2", "1", "count 1"}));
  }
}

TEST_F(ListingSelectionTest, LooksUpOnceForEachGroupAndClosesItsModulesInOrder) {
  store<BankMovementFile>({issued(SOLES, "20240310", 1), issued(SOLES, "20240310", 2),
                           issued(DOLLARS, "20240310", 3, 100, "", "2")});
  store<CheckDeliveryFile>({delivered(DOLLARS, "20240310", 1), delivered(DOLLARS, "20240501", 2)});
  store<VoidedCheckFile>({voided(DOLLARS, 20240310, 1), voided(DOLLARS, 20240310, 2)});

  // Two checks of SOLES cost one pair of lookups. The DOLLARS movement is looked up too, although
  // its kind keeps it off the paper. DRALA15 is asked only for the DOLLARS account, since currency
  // "000" needs no record. The last five calls are the closes.
  EXPECT_EQ(calls_of(VORPT18A),
            (Strings{"VORPA03 9", "VORPA01 5", "VORPA02 5", "VORPA03 6", "VORPA03 6", "VORPA01 5",
                     "VORPA02 5", "DRALA15 5", "VORPA03 6", "DRALA15 1", "VORPA01 1", "VORPA02 1",
                     "VORPA03 1"}));
  // The second delivery is dated after the range, so reading it ends the run without another
  // lookup. VORPA08 is closed although nothing was read through it.
  EXPECT_EQ(calls_of(VORPT16A), (Strings{"VORPA09 9", "VORPA01 5", "VORPA02 5", "DRALA15 5",
                                         "VORPA03 5", "VORPA09 6", "DRALA15 1", "VORPA01 1",
                                         "VORPA02 1", "VORPA03 1", "VORPA09 1", "VORPA08 1"}));
  EXPECT_EQ(calls_of(VORPT31A),
            (Strings{"VORPA04 9", "VORPA01 5", "VORPA02 5", "VORPA04 6", "VORPA04 6", "DRALA15 1",
                     "VORPA01 1", "VORPA02 1", "VORPA04 1"}));
  // A file that is not there lists nothing, and is not created.
  EXPECT_EQ(calls_of(VORPT32A), (Strings{"VORPA16 9", "VORPA16 1"}));
  EXPECT_EQ(last_job(common_area).lines(), Strings{});
  EXPECT_FALSE(exists(R"(D:\CTASCTES\VORPA16.DAT)"));
}

// The listing's module calls share its status item, and a close leaves it alone.
TEST_F(ListingSelectionTest, TheAuditLogReceivesWhatTheLastReadLeftInTheStatus) {
  std::string status;
  // Holds a reference to the string above, which must therefore be declared first and outlive it.
  // It stays in place for both listings and keeps the status of the latest.
  Interceptor audit_log{"Jupsa04", [&](Call& call) { status = call.text(4); }};
  store<BankMovementFile>({issued(SOLES, "20240310", 1)});
  list(VORPT18A);
  EXPECT_EQ(status, "0000009");  // the end of the file
  list(VORPT32A);
  EXPECT_EQ(status, "0000003");  // no file
}

}  // namespace
}  // namespace treasury::test
