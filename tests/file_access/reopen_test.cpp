// A module that closes and reopens its file for a locked record goes on from the caller's record:
// a read reads the record that it would have read without the lock, and an Update or a Delete
// changes the record that the caller read.
#include <map>

#include "tests/support/raw_module.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A record of the bank movements: key 0 is its first 66 characters, and key 1 leaves out the
/// date in 28-35. The text at 76 tells it from its duplicates.
std::string movement(std::string_view key_0, std::string_view date, std::string_view text) {
  std::string record{key_0};
  record.resize(66, ' ');
  record.replace(27, date.size(), date);
  return (record + std::string(9, ' ')).append(text);
}

/// A journal entry of the host's company, whose key 0 is its first 69 characters.
std::string entry(std::string_view key_0, std::string_view text) {
  std::string record{"0001"};
  record.append(key_0).resize(69, ' ');
  return record.append(text);
}

/// The widths of the bank movements' eleven key buffers.
const std::vector<RawModule::Buffer> MOVEMENT_KEY_BUFFERS{{1, 58}, {2, 66},  {3, 69},  {4, 65},
                                                          {5, 90}, {6, 96},  {7, 116}, {8, 116},
                                                          {9, 74}, {10, 66}, {11, 96}};

class Reopen : public TreasuryTest {
 protected:
  Reopen() { common_area.lock_retry_limit = 2; }

  /// From now on, the calls of the record manager with that operation that come n-th answer 84,
  /// counting from 1.
  void lock(Operation operation, std::initializer_list<int> calls) {
    locks_[operation] = {0, calls};
  }

  /// Whether every lock set has been met.
  bool all_locks_met() const {
    return std::ranges::all_of(locks_, [](const auto& lock) {
      return lock.second.seen >= std::ranges::max(lock.second.calls);
    });
  }

  static void load(RawModule& module, const Strings& records) {
    for (const std::string& record : records)
      ASSERT_EQ(module.with(record).call(BTR_INSERT), "0000000");
  }

  static Strings read_all(RawModule& module, int key) {
    Strings records;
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
    int seen;
    std::vector<int> calls;
  };
  std::map<Operation, Lock> locks_;
  RecordManagerFaults faults_{[this](const RecordManagerCall& call) {
    const auto lock = locks_.find(call.operation);
    if (lock == locks_.end()) return BTR_STATUS_SUCCESS;
    const int seen = ++lock->second.seen;
    return std::ranges::count(lock->second.calls, seen) > 0 ? BTR_STATUS_RECORD_LOCKED
                                                            : BTR_STATUS_SUCCESS;
  }};
};

TEST_F(Reopen, AReadGoesOnPastALockAsIfThereWereNone) {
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
    for (const int locked : {1, 2, 3, 4}) {
      SCOPED_TRACE(locked);
      lock(BTR_GET_NEXT, {locked});
      EXPECT_THAT(read_all(module, key), ElementsAreArray(records));
      EXPECT_TRUE(all_locks_met());
    }
    while (module.call(BTR_GET_FIRST) == "0000000") module.call(BTR_DELETE);
  }
}

TEST_F(Reopen, AnUpdateOrADeleteChangesTheRecordThatWasRead) {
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
    lock(BTR_UPDATE, {1});
    EXPECT_EQ(module.with(twin("THIRD")).call(BTR_UPDATE), "0000000");
    EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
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

TEST_F(Reopen, AReadAfterAnUpdateThatMovedTheRecordGoesOnFromWhereItStood) {
  // Key 0 of the bank movements is read from the record area itself, which the Update rewrites.
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "free");
    load(movements, {movement("0001A", "", "ONE"), movement("0001B", "", "TWO"),
                     movement("0001C", "", "THREE"), movement("0001D", "", "FOUR")});
    movements.call(BTR_GET_FIRST);
    movements.call(BTR_GET_NEXT);
    ASSERT_EQ(movements.with(movement("0001Z", "", "TWO")).call(BTR_UPDATE), "0000000");
    if (locked) lock(BTR_GET_NEXT, {1});
    EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
    EXPECT_EQ(movements.trimmed_record(), movement("0001C", "", "THREE"));
    EXPECT_TRUE(all_locks_met());
    while (movements.call(BTR_GET_FIRST) == "0000000") movements.call(BTR_DELETE);
  }
}

TEST_F(Reopen, AReadAfterTheFirstRecordWasTakenAwayGoesOnFromTheNext) {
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
          const std::string moved = in_journal ? entry("ZZ", "ONE") : movement("0001ZZ", "", "ONE");
          ASSERT_EQ(module.with(moved).call(BTR_UPDATE), "0000000");
        } else {
          ASSERT_EQ(module.call(BTR_DELETE), "0000000");
        }
        if (locked) lock(BTR_GET_NEXT, {1});
        EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
        EXPECT_EQ(module.trimmed_record(), twin("TWO"));
        EXPECT_EQ(module.call(BTR_GET_NEXT), "0000000");
        EXPECT_EQ(module.trimmed_record(), twin("THREE"));
        EXPECT_TRUE(all_locks_met());
        while (module.call(BTR_GET_FIRST) == "0000000") module.call(BTR_DELETE);
      }
    }
  }
  EXPECT_THAT(take_reports(), ElementsAre());
}

TEST_F(Reopen, OnlyTheRetryTakesUpThePlaceAndItsLocksCountAsTheRequests) {
  load(movements, {movement("0001A", "", "ONE"), movement("0001B", "", "TWO"),
                   movement("0001C", "", "THREE"), movement("0001D", "", "FOUR")});
  CallLog calls{"_BTRV", "GUMBA02"};
  movements.call(BTR_GET_FIRST);
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 12", "_BTRV 6"));

  const std::size_t audit_records = audit_log().size();
  lock(BTR_GET_NEXT, {1});
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
  EXPECT_EQ(movements.trimmed_record(), movement("0001C", "", "THREE"));
  EXPECT_THAT(calls.take(),
              ElementsAre("_BTRV 6", "_BTRV 1", "GUMBA02 5", "_BTRV 0", "_BTRV 5", "_BTRV 6"));
  EXPECT_EQ(audit_log().size(), audit_records + 1);

  // The record before a deleted one that had no twin is found by a Get Less.
  EXPECT_EQ(movements.call(BTR_DELETE), "0000000");
  lock(BTR_GET_NEXT, {1});
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
  EXPECT_EQ(movements.trimmed_record(), movement("0001D", "", "FOUR"));
  calls.take();

  // A lock that the place meets takes one of the request's reopens.
  common_area.lock_retry_limit = 1;
  lock(BTR_GET_NEXT, {1});
  lock(BTR_GET_EQUAL, {1});
  movements.call(BTR_GET_FIRST);
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000084");
  EXPECT_THAT(calls.take(),
              ElementsAre("_BTRV 12", "_BTRV 6", "_BTRV 1", "GUMBA02 5", "_BTRV 0", "_BTRV 5"));
  EXPECT_THAT(take_reports(), ElementsAre("VORPA03 6 84"));
  common_area.lock_retry_limit = 2;
  lock(BTR_GET_NEXT, {1});
  lock(BTR_GET_EQUAL, {1});
  EXPECT_EQ(movements.call(BTR_GET_NEXT), "0000000");
  EXPECT_EQ(movements.trimmed_record(), movement("0001B", "", "TWO"));
}

}  // namespace
}  // namespace treasury::test
