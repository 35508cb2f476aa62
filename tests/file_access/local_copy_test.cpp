// VORPA31 and its local copy.
#include "records/catalogue_record.h"
#include "tests/support/raw_module.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view COPY = R"(D:\CTASCTES\VORPA31.ACT)";

class LocalCopy : public TreasuryTest {
 protected:
  // The switch is set after the inserts and no key is read here, so each test starts with three
  // stored records and, as the first test checks, no copy yet.
  void load() {
    for (const char* key : {"A", "B", "C"}) module.with(record(key, "old")).call(BTR_INSERT);
    common_area.local_copy_switch = "|";
  }

  static std::string record(std::string_view key, std::string_view text) {
    // The padding puts the text at offset 19, where get() cuts: "A" and "old" become A, 18 spaces
    // and old.
    return std::string{Text<19>{key}}.append(text);
  }

  /// The record's text, or the status.
  std::string get(std::string_view key) {
    const std::string status = module.with(key).call(BTR_GET_EQUAL);
    // substr() throws when the trimmed record is shorter than 19 characters, so a stored text must
    // not be blank.
    return status == "0000000" ? std::string{module.trimmed_record().substr(19)} : status;
  }

  RawModule module{common_area, "VORPA31", 134};
};

TEST_F(LocalCopy, SparesTheRecordManagerUntilItIsCleared) {
  load();
  EXPECT_FALSE(exists(COPY));
  EXPECT_EQ(get("A"), "old");
  EXPECT_EQ(get("X"), "0000004");
  rt_cancel("VORPA31");

  CallLog calls{"_BTRV", "GUMBA02", "Jupsa04"};
  EXPECT_EQ(get("A"), "old");
  // _BTRV is logged too, so this exact list shows that the record manager was not asked.
  EXPECT_THAT(calls.take(), ElementsAre("GUMBA02 5", "Jupsa04 2"));

  common_area.action_text = "BORRADO AUXILIARES";
  EXPECT_EQ(module.call(BTR_DELETE, 7, "00r"), "0000000");
  EXPECT_THAT(calls.take(), ElementsAre("GUMBA02 5"));
  // The request fields come back as they were sent: operation "00004", key number "0007" and open
  // mode "00r".
  EXPECT_EQ(Text<12>::joined({module.operation, module.key_number, module.open_mode}),
            "00004000700r");

  common_area.action_text = "";
  EXPECT_EQ(get("A"), "old");
  EXPECT_THAT(calls.take(), testing::Contains("_BTRV 5"));
}

TEST_F(LocalCopy, OnlyTheCodeOfAGetEqualReadsTheCopy) {
  load();
  // The same operation number, written with a leading space, finds the record but makes no copy.
  EXPECT_EQ(module.with("A").call(" 0005"), "0000000");
  EXPECT_FALSE(exists(COPY));
  EXPECT_EQ(get("A"), "old");
  EXPECT_TRUE(exists(COPY));
}

TEST_F(LocalCopy, AChangeEmptiesItEvenFromAStationThatDoesNotUseIt) {
  load();
  EXPECT_EQ(get("A"), "old");
  ASSERT_EQ(as_other_station([&] {
              common_area.local_copy_switch = "";
              get("A");
              return std::stoi(module.with(record("A", "new")).call(BTR_UPDATE));
            }),
            0);
  EXPECT_EQ(get("A"), "new");
}

// An existence test may answer "missing" for a file that is there: the copy would then be read
// with the record as it was before the change.
TEST_F(LocalCopy, AChangeEmptiesItWhateverTheExistenceTestAnswers) {
  load();
  EXPECT_EQ(get("A"), "old");
  {
    const Interceptor exist{"EXIST", [](Call& call) { call.at<CallResult>(1) = "99"; }};
    EXPECT_EQ(module.with(record("A", "new")).call(BTR_UPDATE), "0000000");
  }
  EXPECT_EQ(get("A"), "new");
}

TEST_F(LocalCopy, RequestsThatNeedAPositionFollowTheCopysAnswer) {
  load();
  // The second read of A is answered from the copy while the record manager still stands on C. A
  // Get Next sent from there would miss B.
  const auto read_a_from_the_copy = [&] {
    get("A");
    get("C");
    get("A");
  };
  read_a_from_the_copy();
  EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
  EXPECT_EQ(module.trimmed_record(), record("B", "old"));

  // The record manager is left on the last record, C, so an Update sent without finding A again
  // would change the wrong one.
  module.call(BTR_GET_LAST);
  get("A");
  EXPECT_EQ(module.with(record("A", "new")).call(BTR_UPDATE), "0000000");
  EXPECT_EQ(get("A") + get("B") + get("C"), "newoldold");

  get("A");
  EXPECT_EQ(module.call(BTR_DELETE), "0000000");
  EXPECT_EQ(get("A") + get("B") + get("C"), "0000004oldold");
}

TEST_F(LocalCopy, TheFillFollowsTheStatusRules) {
  load();
  // Statuses are taken from the back: reading A meets 84, then 3006, then 0, and B gets the 2. Of
  // these, the 2 alone is reported.
  std::vector<int> statuses{2, 0, 3006, 84};
  RecordManagerFaults faults{[&](const RecordManagerCall& call) {
    if (call.operation != BTR_GET_EQUAL || statuses.empty()) return BTR_STATUS_SUCCESS;
    const auto status = static_cast<Status>(statuses.back());
    statuses.pop_back();
    return status;
  }};
  EXPECT_EQ(get("A"), "old");
  EXPECT_EQ(get("B"), "0000002");
  EXPECT_THAT(take_reports(), ElementsAre("Vorpa31 5 2"));
}

TEST_F(LocalCopy, TheDataFileAnswersWhenThereCanBeNoCopy) {
  for (const char* path : {R"(D:\NO-EXTENSION)", R"(D:\OLD.DAT\FILE)"}) {
    make_folder(R"(D:\OLD.DAT)");  // its copy would lie in a folder that does not exist
    catalogue("VORPA31", path, 134);
    load();
    EXPECT_EQ(get("A") + get("A") + get("X"), "oldold0000004") << path;
    module.call(BTR_CLOSE);
  }
  // This file still holds the records of the loop's first pass. B must survive the clearing
  // request, which has no copy to work on here.
  catalogue("VORPA31", R"(D:\NO-EXTENSION)", 134);
  common_area.action_text = "BORRADO AUXILIARES";
  module.call(BTR_GET_EQUAL);
  common_area.action_text = "";
  EXPECT_EQ(get("B"), "old");
}

TEST_F(LocalCopy, ACopyThatCannotBeEmptiedIsReportedAndNoLongerRead) {
  load();
  get("A");
  // An empty answer injects nothing, so opening for output is the one operation that fails.
  FileHandlerFaults faults{[](unsigned operation, std::string_view) {
    return operation == RT_FILE_OPEN_OUTPUT ? "37" : "";
  }};
  EXPECT_EQ(module.with(record("A", "new")).call(BTR_UPDATE), "0000000");
  EXPECT_THAT(take_reports(), ElementsAre("Vorpa31 0 37"));
  // The old text is still in the copy that could not be emptied, so "new" has to come from the
  // data file.
  EXPECT_EQ(get("A"), "new");
}

}  // namespace
}  // namespace treasury::test
