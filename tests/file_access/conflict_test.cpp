// An Update that meets another station's change lands on the record that its caller read, or on
// none.
#include "tests/support/raw_module.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;

class Conflict : public TreasuryTest {
 protected:
  void load(RawModule& module, const Strings& records) {
    for (const std::string& record : records)
      ASSERT_EQ(module.with(record).call(BTR_INSERT), "0000000");
  }

  /// Another station changes the record at `index` in key order, or deletes it when `text` is
  /// empty.
  void meanwhile(RawModule& module, int index, std::string_view text) {
    ASSERT_EQ(as_other_station([&] {
                module.call(BTR_GET_FIRST);
                for (int i = 0; i < index; ++i) module.call(BTR_GET_NEXT);
                return std::stoi(text.empty() ? module.call(BTR_DELETE)
                                              : module.with(text).call(BTR_UPDATE));
              }),
              0);
  }

  Strings contents(RawModule& module) {
    Strings records;
    for (int read = BTR_GET_FIRST; module.call(read) == "0000000"; read = BTR_GET_NEXT) {
      records.emplace_back(module.trimmed_record());
    }
    return records;
  }

  RawModule unique{common_area, "VORPA23", 46};
  RawModule banks{common_area, "VORPA01", 102, {{1, 33}, {2, 20}}};
};

TEST_F(Conflict, TheCallersRecordWins) {
  load(unique, {"AAAA first", "BBBB second"});
  unique.call(BTR_GET_FIRST);
  meanwhile(unique, 0, "AAAA theirs");
  CallLog calls{"_BTRV"};
  EXPECT_EQ(unique.with("AAAA ours").call(BTR_UPDATE), "0000000");
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 3", "_BTRV 5", "_BTRV 3"));

  // An Update that changes the key must not land on the record that has the new one.
  meanwhile(unique, 0, "AAAA theirs");
  EXPECT_EQ(unique.with("BBBB ours").call(BTR_UPDATE), "0000005");
  meanwhile(unique, 0, "AAAA theirs again");
  EXPECT_EQ(unique.with("CCCC ours").call(BTR_UPDATE), "0000000");
  EXPECT_THAT(contents(unique), ElementsAre("BBBB second", "CCCC ours"));
}

TEST_F(Conflict, ARecordThatIsGoneIsReported) {
  load(unique, {"AAAA first"});
  meanwhile(unique, 0, "");
  EXPECT_EQ(unique.with("AAAA ours").call(BTR_UPDATE), "0000080");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA23 3 80"));
}

TEST_F(Conflict, ARecordWithoutATwinIsFoundAgainWhicheverKeyReadIt) {
  load(banks, {"001C", "002B", "003A"});
  for (const int key : {0, 1}) {
    banks.call(BTR_GET_FIRST, key);
    banks.call(BTR_GET_NEXT, key);
    meanwhile(banks, 1, std::string{banks.record}.replace(40, 6, "theirs"));
    EXPECT_EQ(banks.with("002B ours").call(BTR_UPDATE), "0000000");
    EXPECT_THAT(contents(banks), ElementsAre("001C", "002B ours", "003A"));
  }

  banks.call(BTR_GET_FIRST, 1);
  meanwhile(banks, 2, "003A theirs");
  EXPECT_EQ(banks.call(BTR_UPDATE, 1), "0000080");  // only key 0's block overrides a conflict
  EXPECT_THAT(take_reports(), ElementsAre("VORPA01 3 80"));
}

// A record reached by its place in the file rather than by a key is the caller's record all the
// same: an Update that then meets another station's change lands on it, or, where key 0 allows
// twins and the record's neighbours are unknown, on none. The stand-in record manager serves
// neither request: here a Get Direct reaches the record whose key starts the record area, and a
// Step Next the one after the current record.
TEST_F(Conflict, ARecordReachedByItsPlaceIsTheOneUpdated) {
  Interceptor by_place{"_BTRV", [](Call& call) {
                         auto& operation = call.at<Binary16>(0);
                         if (operation.value() == BTR_GET_DIRECT) operation = BTR_GET_EQUAL;
                         if (operation.value() == BTR_STEP_NEXT) operation = BTR_GET_NEXT;
                         call.forward();
                       }};
  for (const Operation reach : {BTR_GET_DIRECT, BTR_STEP_NEXT}) {
    SCOPED_TRACE(reach);
    load(unique, {"AAAA first", "BBBB second"});
    unique.call(BTR_GET_FIRST);
    ASSERT_EQ(unique.with("BBBB").call(reach), "0000000");
    meanwhile(unique, 1, "BBBB theirs");
    EXPECT_EQ(unique.with("BBBB ours").call(BTR_UPDATE), "0000000");
    EXPECT_THAT(contents(unique), ElementsAre("AAAA first", "BBBB ours"));

    load(banks, {"001C", "002B", "003A"});
    banks.call(BTR_GET_FIRST);
    ASSERT_EQ(banks.with("002").call(reach), "0000000");
    meanwhile(banks, 1, "002B theirs");
    EXPECT_EQ(banks.with("002B ours").call(BTR_UPDATE), "0000080");
    EXPECT_THAT(take_reports(), ElementsAre("VORPA01 3 80"));
    EXPECT_THAT(contents(banks), ElementsAre("001C", "002B theirs", "003A"));

    for (RawModule* module : {&unique, &banks}) {
      while (module->call(BTR_GET_FIRST) == "0000000") {
        ASSERT_EQ(module->call(BTR_DELETE), "0000000");
      }
    }
  }
}

TEST_F(Conflict, ATwinIsNeverOverwritten) {
  const struct {
    std::vector<Operation> reads;
    int key;
    int index;
    const char* their_change;
    Strings left;
  } cases[] = {
      {{BTR_GET_FIRST, BTR_GET_NEXT}, 0, 1, "001Z theirs", {"001A", "001Z theirs", "002M"}},
      {{BTR_GET_FIRST, BTR_GET_NEXT}, 0, 1, "", {"001A", "002M"}},
      {{BTR_GET_FIRST}, 0, 0, "", {"001Z", "002M"}},
      {{BTR_GET_LAST, BTR_GET_PREVIOUS}, 0, 1, "", {"001A", "002M"}},
      {{BTR_GET_LAST}, 1, 1, "001Z theirs", {"001A", "001Z theirs", "002M"}},
      {{BTR_GET_LAST}, 1, 1, "", {"001A", "002M"}},
  };
  for (const auto& c : cases) {
    load(banks, {"001A", "001Z", "002M"});
    for (const Operation read : c.reads) banks.call(read, c.key);
    meanwhile(banks, c.index, c.their_change);
    // Nor by a caller who simply tries again; and one who reads on must not miss a record unawares.
    for (const Operation operation : {BTR_UPDATE, BTR_UPDATE, BTR_DELETE, BTR_GET_NEXT}) {
      EXPECT_EQ(banks.with("001 ours").call(operation), "0000080");
    }
    EXPECT_EQ(take_reports().size(), 4U);
    EXPECT_EQ(contents(banks), c.left);
    while (banks.call(BTR_GET_FIRST) == "0000000") ASSERT_EQ(banks.call(BTR_DELETE), "0000000");
  }
}

TEST_F(Conflict, NorIsTheTwinThatARecordHasMovedBeside) {
  load(banks, {"001A", "002M", "003Z"});
  banks.call(BTR_GET_LAST);
  ASSERT_EQ(banks.with("001Z").call(BTR_UPDATE), "0000000");
  meanwhile(banks, 1, "001Z theirs");
  EXPECT_EQ(banks.with("001Z ours").call(BTR_UPDATE), "0000080");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA01 3 80"));
  EXPECT_THAT(contents(banks), ElementsAre("001A", "001Z theirs", "002M"));
}

TEST_F(Conflict, TwoModulesOverrideConflictsThroughTheirOtherKeysToo) {
  RawModule two_keys{common_area, "VORPA24", 183, {{1, 57}}};
  const std::string key(60, 'K');
  load(two_keys, {key + "first"});
  two_keys.call(BTR_GET_FIRST, 1);
  meanwhile(two_keys, 0, key + "theirs");
  EXPECT_EQ(two_keys.with(key + "ours").call(BTR_UPDATE, 1), "0000000");
  EXPECT_EQ(two_keys.call(BTR_GET_NEXT, 1), "0000009");
  EXPECT_THAT(contents(two_keys), ElementsAre(key + "ours"));
}

}  // namespace
}  // namespace treasury::test
