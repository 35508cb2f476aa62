// A module that waits a limited time for a locked record goes on from the caller's record: a read
// reads the record that it would have read without the lock, and an Update or a Delete changes the
// record that the caller read, or answers as it would have without the lock.
#include <functional>
#include <map>
#include <optional>

#include "platform/record_manager.h"
#include "records/catalogue_record.h"
#include "tests/support/raw_module.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A record of the bank movements: key 0 is its first 66 characters, and key 1 leaves out the
/// date in 28-35. The text at 76 tells it from its duplicates.
std::string movement(std::string_view key_0, std::string_view date, std::string_view text) {
  // The key is cut or padded to 66 characters, the date overwrites it from offset 27, and nine
  // spaces bring the text to column 76. With "0001SAME", "20240105" and "ONE", the date fills
  // columns 28-35 and ONE columns 76-78. An empty date replaces nothing.
  std::string record{key_0};
  record.resize(66, ' ');
  record.replace(27, date.size(), date);
  return (record + std::string(9, ' ')).append(text);
}

/// A journal entry of the host's company, whose key 0 is its first 69 characters.
std::string entry(std::string_view key_0, std::string_view text) {
  // The company counts towards the 69 characters: "A" gives 0001A and 64 spaces, so the text
  // starts at column 70, just outside key 0. Entries with the same key and different texts are
  // therefore duplicates in key 0.
  std::string record{"0001"};
  record.append(key_0).resize(69, ' ');
  return record.append(text);
}

constexpr std::string_view MOVEMENTS_PATH = R"(D:\MOVES.DAT)";
constexpr std::string_view JOURNAL_PATH = R"(D:\JOURNAL.DAT)";
// The two lengths go to the catalogue and to the other station's open, and must agree with the 318
// and 404 given to the modules below.
constexpr int MOVEMENT_LENGTH = 318;
constexpr int ENTRY_LENGTH = 404;

/// The widths of the bank movements' eleven key buffers.
const std::vector<RawModule::Buffer> MOVEMENT_KEY_BUFFERS{{1, 58}, {2, 66},  {3, 69},  {4, 65},
                                                          {5, 90}, {6, 96},  {7, 116}, {8, 116},
                                                          {9, 74}, {10, 66}, {11, 96}};

// Locks are simulated: faults_ looks at the calls of the record manager and answers 84 in place of
// the chosen ones. Tests choose them with lock(), by count, or with lock_once(), which can also
// let another station act during the wait.
class LockRetry : public TreasuryTest {
 protected:
  LockRetry() {
    // Two repeats are allowed, so a request is sent at most three times before the lock is
    // answered to the caller.
    common_area.lock_retry_limit = 2;
    catalogue("VORPA03", MOVEMENTS_PATH, MOVEMENT_LENGTH);
    catalogue("VORPA11", JOURNAL_PATH, ENTRY_LENGTH);
  }

  /// From now on, the calls of the record manager with that operation that come n-th answer 84,
  /// counting from 1.
  void lock(Operation operation, std::initializer_list<int> calls) {
    // Setting a lock replaces the earlier one for that operation and starts its count again at
    // zero. The list must not be empty, because all_locks_met() takes its maximum.
    locks_[operation] = {0, calls};
  }

  /// The next call of the record manager with that operation answers 84, after `meanwhile`.
  void lock_once(Operation operation, std::function<void()> meanwhile) {
    lock_once_ = {operation, std::move(meanwhile)};
  }

  /// Whether every lock set has been met.
  bool all_locks_met() const {
    // A counted lock is met once the operation has been called as often as its highest number: {1,
    // 2, 3} needs three calls. Without this check, a test whose lock was never reached would pass
    // for the wrong reason.
    return !lock_once_ && std::ranges::all_of(locks_, [](const auto& lock) {
      return lock.second.seen >= std::ranges::max(lock.second.calls);
    });
  }

  /// Another station deletes the record, or moves it to `moved` when that is not empty.
  void another_station_takes(bool in_journal, std::string_view record, std::string_view moved) {
    // The lambda returns 0 when the change was made, -1 when the record was not found, and
    // otherwise the status of the Delete or Update.
    ASSERT_EQ(as_other_station([&]() -> int {
                const int length = in_journal ? ENTRY_LENGTH : MOVEMENT_LENGTH;
                FilePath path{in_journal ? JOURNAL_PATH : MOVEMENTS_PATH};
                // Records are compared over their full length, so the short texts that the tests
                // write must first be filled up with spaces.
                const auto padded = [&](std::string_view text) {
                  std::string area{text};
                  area.resize(length, ' ');
                  return area;
                };
                const std::string wanted = padded(record);
                std::string area = wanted;
                std::string key = wanted;
                // A separate open gives the other station a position of its own, so its search
                // does not move the module under test.
                KeyedFile theirs;
                Status status = theirs.open(common_area, bytes_of(path), OPEN_MODE_NORMAL,
                                            bytes_of(common_area.btrieve_owner_name), length);
                if (status == BTR_STATUS_SUCCESS) {
                  status = theirs.request(common_area, BTR_GET_EQUAL, area, key, 0);
                }
                // Get Equal stops at the first duplicate of the key, so the search goes on until
                // the whole record matches. For the twin "TWO" it reads ONE, then TWO. A record
                // that is not there ends the loop with a bad status.
                while (status == BTR_STATUS_SUCCESS && area != wanted) {
                  status = theirs.request(common_area, BTR_GET_NEXT, area, key, 0);
                }
                if (status != BTR_STATUS_SUCCESS) return -1;
                if (moved.empty()) return theirs.request(common_area, BTR_DELETE, area, key, 0);
                // The area holds the record just found, and the Update rewrites it at the current
                // position, so a different key 0 moves it.
                area = padded(moved);
                return theirs.request(common_area, BTR_UPDATE, area, key, 0);
              }),
              0);
  }

  static void load(RawModule& module, const Strings& records) {
    // Records with equal keys are expected back in the order of these inserts. A failed assertion
    // ends this function but not the test that called it.
    for (const std::string& record : records)
      ASSERT_EQ(module.with(record).call(BTR_INSERT), "0000000");
  }

  static Strings read_all(RawModule& module, int key) {
    Strings records;
    // The first request is a Get First, so the n-th Get Next reads the record at index n. Any
    // status other than zero ends the loop, so a lock that reaches the caller shows up as a list
    // that is too short.
    for (int read = BTR_GET_FIRST; module.call(read, key) == "0000000"; read = BTR_GET_NEXT) {
      records.emplace_back(module.trimmed_record());
    }
    return records;
  }

  RawModule movements{common_area, "VORPA03", 318, MOVEMENT_KEY_BUFFERS};
  RawModule journal{
      common_area, "VORPA11", 404, {{1, 66}, {2, 69}, {3, 66}, {4, 66}, {5, 57}, {6, 65}, {7, 74}}};

 private:
  struct Lock {
    // Calls of the operation that the callback has seen, including those it answered with 84, so
    // that the repeats of a request are counted as well.
    int seen;
    std::vector<int> calls;
  };
  struct LockOnce {
    Operation operation;
    std::function<void()> meanwhile;
  };
  std::map<Operation, Lock> locks_;
  std::optional<LockOnce> lock_once_;
  // This member comes last because its callback uses the two above: it is built after them and
  // destroyed before them.
  RecordManagerFaults faults_{[this](const RecordManagerCall& call) {
    if (lock_once_ && lock_once_->operation == call.operation) {
      // The lock is removed before the callback runs, because the callback may send the same
      // operation and would otherwise meet this lock again. The function is copied out first,
      // since clearing the optional destroys the stored one.
      const std::function<void()> meanwhile = std::exchange(lock_once_, std::nullopt)->meanwhile;
      if (meanwhile) meanwhile();
      return BTR_STATUS_RECORD_LOCKED;
    }
    const auto lock = locks_.find(call.operation);
    // Success means that nothing is injected and the call goes on to the file.
    if (lock == locks_.end()) return BTR_STATUS_SUCCESS;
    const int seen = ++lock->second.seen;
    return std::ranges::count(lock->second.calls, seen) > 0 ? BTR_STATUS_RECORD_LOCKED
                                                            : BTR_STATUS_SUCCESS;
  }};
};

TEST_F(LockRetry, AReadGoesOnPastALockAsIfThereWereNone) {
  // The duplicates in these lists stand in the order in which they are inserted. Where all five
  // records are identical, the number of records read is what reveals one skipped or read twice.
  const struct {
    const char* name;
    bool in_journal;
    int key;
    Strings records;  ///< In the order of the key.
  } cases[] = {
      {"unique key 0",
       false,
       0,
       {movement("0001A", "", "ONE"), movement("0001B", "", "TWO"), movement("0001C", "", "THREE"),
        movement("0001D", "", "FOUR"), movement("0001E", "", "FIVE")}},
      {"one value of key 0",
       false,
       0,
       {movement("0001SAME", "", "ONE"), movement("0001SAME", "", "TWO"),
        movement("0001SAME", "", "THREE"), movement("0001SAME", "", "FOUR"),
        movement("0001SAME", "", "FIVE")}},
      {"one value of key 1, unique in key 0",  // inserted against the order of key 0
       false,
       1,
       {movement("0001SAME", "20240105", "ONE"), movement("0001SAME", "20240104", "TWO"),
        movement("0001SAME", "20240103", "THREE"), movement("0001SAME", "20240102", "FOUR"),
        movement("0001SAME", "20240101", "FIVE")}},
      {"five identical records", false, 0, Strings(5, movement("0001SAME", "", "ALIKE"))},
      {"duplicates around the lock",
       true,
       0,
       {entry("A", "ONE"), entry("B", "TWO"), entry("B", "THREE"), entry("B", "FOUR"),
        entry("C", "FIVE")}},
      {"one value of the journal's key 0",
       true,
       0,
       {entry("SAME", "ONE"), entry("SAME", "TWO"), entry("SAME", "THREE"), entry("SAME", "FOUR"),
        entry("SAME", "FIVE")}},
  };
  for (const auto& [name, in_journal, key, records] : cases) {
    SCOPED_TRACE(name);
    RawModule& module = in_journal ? journal : movements;
    load(module, records);
    // Five records take four successful Get Next steps, so each step meets the lock once. With 2
    // locked, the second call answers 84 and the third reads the same step's record.
    for (const int locked : {1, 2, 3, 4}) {
      SCOPED_TRACE(locked);
      lock(BTR_GET_NEXT, {locked});
      EXPECT_THAT(read_all(module, key), ElementsAreArray(records));
      EXPECT_TRUE(all_locks_met());
    }
    while (module.call(BTR_GET_FIRST) == "0000000") module.call(BTR_DELETE);
  }
}

TEST_F(LockRetry, AnUpdateOrADeleteChangesTheRecordThatWasRead) {
  for (const bool in_journal : {false, true}) {
    SCOPED_TRACE(in_journal ? "VORPA11" : "VORPA03");
    RawModule& module = in_journal ? journal : movements;
    const auto twin = [&](std::string_view text) {
      return in_journal ? entry("SAME", text) : movement("0001SAME", "", text);
    };
    load(module, {twin("ONE"), twin("TWO"), twin("THREE"), twin("FOUR"), twin("FIVE")});
    module.call(BTR_GET_FIRST);
    module.call(BTR_GET_NEXT);
    module.call(BTR_GET_NEXT);
    // The position is on THREE, the third of five records with one key. A repeat that found its
    // record by the key alone would land on ONE and change that.
    lock(BTR_UPDATE, {1});
    EXPECT_EQ(module.with(twin("THIRD")).call(BTR_UPDATE), "0000000");
    EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
    // The Get Next moved on to FOUR, so this Delete must take FOUR, even though the record before
    // it has just been rewritten.
    lock(BTR_DELETE, {1});
    EXPECT_EQ(module.call(BTR_DELETE), "0000000");
    EXPECT_TRUE(all_locks_met());

    // The read goes on from where the deleted record stood.
    lock(BTR_GET_NEXT, {1});
    EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
    EXPECT_EQ(module.trimmed_record(), twin("FIVE"));
    EXPECT_THAT(read_all(module, 0),
                ElementsAre(twin("ONE"), twin("TWO"), twin("THIRD"), twin("FIVE")));
    while (module.call(BTR_GET_FIRST) == "0000000") module.call(BTR_DELETE);
  }
}

TEST_F(LockRetry, AReadAfterAnUpdateThatMovedTheRecordGoesOnFromWhereItStood) {
  // Key 0 of the bank movements is read from the record area itself, which the Update rewrites.
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "free");
    load(movements, {movement("0001A", "", "ONE"), movement("0001B", "", "TWO"),
                     movement("0001C", "", "THREE"), movement("0001D", "", "FOUR")});
    movements.call(BTR_GET_FIRST);
    movements.call(BTR_GET_NEXT);
    // TWO moves from key B to key Z, behind all the others. A read that went on from the new key
    // would find the end of the file instead of THREE.
    ASSERT_EQ(movements.with(movement("0001Z", "", "TWO")).call(BTR_UPDATE), "0000000");
    // The free pass shows the plain behaviour first, and the locked pass must give the same
    // answer.
    if (locked) lock(BTR_GET_NEXT, {1});
    EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
    EXPECT_EQ(movements.trimmed_record(), movement("0001C", "", "THREE"));
    EXPECT_TRUE(all_locks_met());
    while (movements.call(BTR_GET_FIRST) == "0000000") movements.call(BTR_DELETE);
  }
}

TEST_F(LockRetry, AReadAfterTheFirstRecordWasTakenAwayGoesOnFromTheNext) {
  // Nothing stands before the place where the caller's record stood.
  for (const bool in_journal : {false, true}) {
    const auto twin = [&](std::string_view text) {
      return in_journal ? entry("SAME", text) : movement("0001SAME", "", text);
    };
    RawModule& module = in_journal ? journal : movements;
    for (const bool by_update : {false, true}) {
      for (const bool locked : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << (in_journal ? "VORPA11 " : "VORPA03 ")
                     << (by_update ? "update " : "delete ") << (locked ? "locked" : "free"));
        load(module, {twin("ONE"), twin("TWO"), twin("THREE")});
        module.call(BTR_GET_FIRST);
        if (by_update) {
          // The new key sorts after SAME, so ONE leaves the front of the file just as it does when
          // deleted, and TWO becomes the first record.
          const std::string moved = in_journal ? entry("ZZ", "ONE") : movement("0001ZZ", "", "ONE");
          ASSERT_EQ(module.with(moved).call(BTR_UPDATE), "0000000");
        } else {
          ASSERT_EQ(module.call(BTR_DELETE), "0000000");
        }
        if (locked) lock(BTR_GET_NEXT, {1});
        EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
        // Going on must neither skip TWO, now the first record, nor fail because the record last
        // read is gone.
        EXPECT_EQ(module.trimmed_record(), twin("TWO"));
        EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
        EXPECT_EQ(module.trimmed_record(), twin("THREE"));
        EXPECT_TRUE(all_locks_met());
        while (module.call(BTR_GET_FIRST) == "0000000") module.call(BTR_DELETE);
      }
    }
  }
  // Whatever a module does to find its place again, in none of the eight runs may it leave a
  // report.
  EXPECT_THAT(take_reports(), ElementsAre());
}

/// One request of a walk, and what an Update or an Insert sends.
struct Step {
  Operation operation;
  // When empty, the step is sent with the record area as the step before left it.
  std::string record = {};
};

/// A walk through a module's records, taken once without a lock, and once for each of its steps
/// in `locked`, whose first call meets a lock. The walks must not tell apart.
struct Walk {
  const char* name;
  bool in_journal;
  Strings records;  ///< Inserted in this order.
  std::vector<Step> steps;
  // At least one index is needed, since the walk without a lock takes the first to place the other
  // station's change. A walk with such a change should list a single step, or the walks would
  // differ in when it happens. An index beyond the steps would set no lock and prove nothing.
  std::vector<std::size_t> locked;
  /// Another station deletes this record, or moves it to `moved_to`, while the locked step waits;
  /// without the lock, just before that step.
  std::string others_record = {};
  std::string moved_to = {};
  // These contents and the reports below must hold for the walk without a lock and for each locked
  // one.
  Strings contents = {};  ///< After the walk, in the order of key 0.
  Strings reports = {};
};

class LockWalks : public LockRetry {
 protected:
  /// Each step's status and the record that it leaves in the record area.
  Strings take(const Walk& walk, std::optional<std::size_t> locked) {
    RawModule& module = walk.in_journal ? journal : movements;
    load(module, walk.records);
    // Closing drops the position that the last insert left, so each walk begins on a newly opened
    // file.
    module.call(BTR_CLOSE);
    const auto others_change = [&] {
      if (!walk.others_record.empty()) {
        another_station_takes(walk.in_journal, walk.others_record, walk.moved_to);
      }
    };
    Strings transcript;
    for (std::size_t at = 0; at < walk.steps.size(); ++at) {
      const Step& step = walk.steps[at];
      // An empty optional equals no index, so the walk without a lock falls through to the other
      // branch, where the change is made just before the first listed step.
      if (locked == at) {
        // The lock is set right before its step, so earlier steps with the same operation cannot
        // use it up.
        lock_once(step.operation, others_change);
      } else if (!locked && at == walk.locked.front()) {
        others_change();
      }
      if (!step.record.empty()) module.with(step.record);
      const std::string status = module.call(step.operation);
      // The record area is noted for failed steps too, so what a refused request leaves there must
      // also be the same with and without a lock.
      transcript.push_back(status + ' ' + std::string{module.trimmed_record()});
    }
    // This must come before the reading below, whose own Get Next calls could otherwise meet a
    // leftover lock and hide that the step missed it.
    EXPECT_TRUE(all_locks_met());
    EXPECT_THAT(read_all(module, 0), ElementsAreArray(walk.contents));
    EXPECT_THAT(take_reports(), ElementsAreArray(walk.reports));
    while (module.call(BTR_GET_FIRST) == "0000000") module.call(BTR_DELETE);
    // Walks share the module and its file, so the file is emptied and closed for the next one.
    module.call(BTR_CLOSE);
    return transcript;
  }
};

TEST_F(LockWalks, AWalkThatMeetsALockGoesAsItWouldWithout) {
  const auto twin = [](std::string_view text) { return movement("0001SAME", "", text); };
  const auto journal_twin = [](std::string_view text) { return entry("SAME", text); };
  const Strings four{movement("0001A", "", "ONE"), movement("0001B", "", "TWO"),
                     movement("0001C", "", "THREE"), movement("0001D", "", "FOUR")};
  // Where records are identical, the changes made on the way mark which one was reached. In the
  // forward walk, the second becomes CHANGED and the third is deleted, leaving ALIKE, CHANGED,
  // ALIKE. An Update or Delete of a record that another station took is expected to be reported
  // with status 80, with or without the lock.
  const Walk walks[] = {
      {.name = "forward, unique key 0",
       .in_journal = false,
       .records = four,
       .steps = {{BTR_GET_FIRST}, {BTR_GET_NEXT}, {BTR_GET_NEXT}, {BTR_GET_NEXT}, {BTR_GET_NEXT}},
       .locked = {1, 2, 3, 4},
       .contents = four},
      {.name = "forward, identical records changed on the way",
       .in_journal = true,
       .records = Strings(4, journal_twin("ALIKE")),
       .steps = {{BTR_GET_FIRST},
                 {BTR_GET_NEXT},
                 {BTR_UPDATE, journal_twin("CHANGED")},
                 {BTR_GET_NEXT},
                 {BTR_DELETE},
                 {BTR_GET_NEXT},
                 {BTR_GET_NEXT}},
       .locked = {1, 2, 3, 4, 5, 6},
       .contents = {journal_twin("ALIKE"), journal_twin("CHANGED"), journal_twin("ALIKE")}},
      {.name = "backward, identical records",
       .in_journal = false,
       .records = Strings(4, twin("ALIKE")),
       .steps = {{BTR_GET_LAST},
                 {BTR_UPDATE, twin("CHANGED")},
                 {BTR_GET_PREVIOUS},
                 {BTR_DELETE},
                 {BTR_GET_PREVIOUS},
                 {BTR_UPDATE, twin("CHANGED")},
                 {BTR_GET_PREVIOUS},
                 {BTR_GET_PREVIOUS}},
       .locked = {1, 3, 5},
       .contents = {twin("ALIKE"), twin("CHANGED"), twin("CHANGED")}},
      {.name = "backward, unique key 0",
       .in_journal = true,
       .records = {entry("A", "ONE"), entry("B", "TWO"), entry("C", "THREE"), entry("D", "FOUR")},
       .steps = {{BTR_GET_LAST},
                 {BTR_DELETE},
                 {BTR_GET_PREVIOUS},
                 {BTR_UPDATE, entry("C", "THIRD")},
                 {BTR_GET_PREVIOUS},
                 {BTR_GET_PREVIOUS},
                 {BTR_GET_PREVIOUS}},
       .locked = {1, 3},
       .contents = {entry("A", "ONE"), entry("B", "TWO"), entry("C", "THIRD")}},
      {.name = "on from the caller's own insert among identical records",
       .in_journal = false,
       .records = {twin("ALIKE"), twin("ALIKE"), twin("ALIKE"), movement("0001ZZ", "", "AFTER")},
       .steps = {{BTR_GET_FIRST},
                 {BTR_GET_NEXT},
                 {BTR_INSERT, twin("ALIKE")},
                 {BTR_GET_NEXT},
                 {BTR_GET_NEXT}},
       .locked = {3, 4},
       .contents = {twin("ALIKE"), twin("ALIKE"), twin("ALIKE"), twin("ALIKE"),
                    movement("0001ZZ", "", "AFTER")}},
      {.name = "an Update while another station deletes the record",
       .in_journal = true,
       .records = {journal_twin("ONE"), journal_twin("TWO")},
       .steps = {{BTR_GET_FIRST}, {BTR_UPDATE, journal_twin("FIRST")}},
       .locked = {1},
       .others_record = journal_twin("ONE"),
       .contents = {journal_twin("TWO")},
       .reports = {"VORPA11 3 80"}},
      {.name = "an Update while another station moves the record",
       .in_journal = true,
       .records = {journal_twin("ONE"), journal_twin("TWO")},
       .steps = {{BTR_GET_FIRST}, {BTR_UPDATE, journal_twin("FIRST")}},
       .locked = {1},
       .others_record = journal_twin("ONE"),
       .moved_to = entry("ZZ", "ONE"),
       .contents = {journal_twin("TWO"), entry("ZZ", "ONE")},
       .reports = {"VORPA11 3 80"}},
      {.name = "an Update of a twin while another station deletes it",
       .in_journal = false,
       .records = {twin("ONE"), twin("TWO"), twin("THREE")},
       .steps = {{BTR_GET_FIRST}, {BTR_GET_NEXT}, {BTR_UPDATE, twin("SECOND")}},
       .locked = {2},
       .others_record = twin("TWO"),
       .contents = {twin("ONE"), twin("THREE")},
       .reports = {"VORPA03 3 80"}},
      {.name = "a Delete while another station deletes the record",
       .in_journal = false,
       .records = {four[0], four[1], four[2]},
       .steps = {{BTR_GET_FIRST}, {BTR_GET_NEXT}, {BTR_DELETE}, {BTR_GET_NEXT}, {BTR_GET_NEXT}},
       .locked = {2},
       .others_record = four[1],
       .contents = {four[0], four[2]},
       .reports = {"VORPA03 4 80"}},
      {.name = "a Get Next while another station deletes the record",
       .in_journal = false,
       .records = four,
       .steps = {{BTR_GET_FIRST}, {BTR_GET_NEXT}, {BTR_GET_NEXT}, {BTR_GET_NEXT}, {BTR_GET_NEXT}},
       .locked = {2},
       .others_record = four[1],
       .contents = {four[0], four[2], four[3]}},
      {.name = "a Get Next while another station moves the record",
       .in_journal = false,
       .records = four,
       .steps = {{BTR_GET_FIRST},
                 {BTR_GET_NEXT},
                 {BTR_GET_NEXT},
                 {BTR_GET_NEXT},
                 {BTR_GET_NEXT},
                 {BTR_GET_NEXT}},
       .locked = {2},
       .others_record = four[1],
       .moved_to = movement("0001Z", "", "TWO"),
       .contents = {four[0], four[2], four[3], movement("0001Z", "", "TWO")}},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    // The walk without a lock is the yardstick for statuses and records. The comparison shows that
    // the walks agree, while take() checks the resulting file and reports against fixed values.
    const Strings unlocked = take(walk, std::nullopt);
    for (const std::size_t locked : walk.locked) {
      SCOPED_TRACE(locked);
      EXPECT_EQ(take(walk, locked), unlocked);
    }
  }
}

TEST_F(LockRetry, AStepIsSentAgainOnItsPositionUpToTheLimit) {
  load(movements, {movement("0001A", "", "ONE"), movement("0001B", "", "TWO"),
                   movement("0001C", "", "THREE"), movement("0001D", "", "FOUR")});
  CallLog calls{"_BTRV", "GUMBA02"};
  movements.call(BTR_GET_FIRST);
  // The calls of opening the file and of the Get First are dropped, so the lists below hold just
  // the steps under test.
  calls.take();
  const std::size_t audit_records = audit_log().size();
  lock(BTR_GET_NEXT, {1});
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
  EXPECT_EQ(movements.trimmed_record(), movement("0001B", "", "TWO"));
  // The same operation is sent twice with nothing between. A reopened file would show a Close, a
  // GUMBA02 call and an Open, and would have lost the position.
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 6", "_BTRV 6"));
  // The audit log grows by one record for the request, not by one for each time it is sent.
  EXPECT_EQ(audit_log().size(), audit_records + 1);

  // Two repeats, then the lock is reported and answered; the position stays on the record read.
  lock(BTR_GET_NEXT, {1, 2, 3});
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000084");
  // The Update and the Delete start from B, where the refused Get Next left the position. Neither
  // is carried out, so B keeps its old text.
  lock(BTR_UPDATE, {1, 2, 3});
  EXPECT_EQ(movements.with(movement("0001B", "", "SECOND")).call(BTR_UPDATE), "0000084");
  lock(BTR_DELETE, {1, 2, 3});
  EXPECT_EQ(movements.call(BTR_DELETE), "0000084");
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 6", "_BTRV 6", "_BTRV 6", "_BTRV 3", "_BTRV 3",
                                        "_BTRV 3", "_BTRV 4", "_BTRV 4", "_BTRV 4"));
  // There is one report for each refused request, although each was sent three times.
  EXPECT_THAT(take_reports(), ElementsAre("VORPA03 6 84", "VORPA03 3 84", "VORPA03 4 84"));
  // This is the fourth Get Next since the lock was set on calls 1 to 3, so it passes. It reads C,
  // which shows that the position stayed on B through nine refused calls.
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
  EXPECT_EQ(movements.trimmed_record(), movement("0001C", "", "THREE"));

  // With no repeats allowed, the first 84 goes straight to the caller and is reported.
  common_area.lock_retry_limit = 0;
  lock(BTR_GET_NEXT, {1});
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000084");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA03 6 84"));
  calls.take();

  // What needs no position goes to a reopened file.
  common_area.lock_retry_limit = 1;
  // The order matters: the Insert stores 0001E, which the Get Greater Or Equal then finds.
  for (const Operation operation : {BTR_INSERT, BTR_GET_GREATER_OR_EQUAL}) {
    lock(operation, {1});
    EXPECT_EQ(movements.with(movement("0001E", "", "FIVE")).call(operation), "0000000");
    const std::string sent = "_BTRV " + std::to_string(operation);
    // Between the two sends the file is closed (1) and opened again (0), which a step that depends
    // on its position could not survive.
    EXPECT_THAT(calls.take(), ElementsAre(sent, "_BTRV 1", "GUMBA02 5", "_BTRV 0", sent));
  }
  // FIVE appears once: the locked Insert stored nothing, and its repeat stored the record.
  EXPECT_THAT(read_all(movements, 0),
              ElementsAre(movement("0001A", "", "ONE"), movement("0001B", "", "TWO"),
                          movement("0001C", "", "THREE"), movement("0001D", "", "FOUR"),
                          movement("0001E", "", "FIVE")));
}
}  // namespace
}  // namespace treasury::test
