// Several stations on the same files, transactions, and accelerated mode.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/suite.h"
#include "tests/record_manager/test_file.h"

namespace treasury::test {
namespace {

class Stations : public RecordManagerTest {
 protected:
  /// The status with which another station's open of the file, or else its `action`, ends.
  int other_station(const TestFile& file, const std::function<Status(TestFile&)>& action,
                    OpenMode mode = OPEN_MODE_NORMAL) {
    // The other station opens the file with a block of its own. Its status comes back as the exit
    // code, so a station that was killed shows as 128 plus the signal.
    return as_other_station([&] {
      TestFile theirs{common_area, file.name};
      const Status open = theirs.open(mode);
      return open != BTR_STATUS_SUCCESS ? open : action(theirs);
    });
  }

  // For tests in which only the other station's open matters.
  static Status nothing(TestFile&) { return BTR_STATUS_SUCCESS; }

  /// Makes the writes of this process fail once a file has grown to 64 KB.
  static void limit_file_size() {
    // Without this the signal would kill the process at the limit. Ignored, it lets the write fail
    // with an error, which is what the tests are after.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit stays on the process, so this is called inside another station and not in the
    // test's own process.
    const rlimit limit{65536, 65536};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  /// Inserts large records until one fails.
  static Status fill(TestFile& file) {
    // The keys 000 to 999 are all different. With records of 4,000 bytes the thousand would need
    // about 4 MB, so a limit of 64 KB is met long before the end.
    for (int i = 0; i < 1000; ++i) {
      if (const Status status = file.insert(Digits<3>{i}); status != BTR_STATUS_SUCCESS)
        return status;
    }
    return BTR_STATUS_SUCCESS;
  }
};

TEST_F(Stations, AChangeByAnotherStationIsAConflictAndIsNeverReadStale) {
  one.create_and_open();
  for (const char* key : {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"}) one.insert(key);
  one.call(BTR_GET_FIRST);
  one.call(BTR_GET_NEXT);
  ASSERT_EQ(one.call(BTR_GET_NEXT), BTR_STATUS_SUCCESS);  // on CCC, with DDD read ahead

  // The other station changes CCC, steps to DDD and deletes it. The lambda returns the status of
  // the delete.
  ASSERT_EQ(other_station(one,
                          [](TestFile& theirs) {
                            theirs.read(BTR_GET_EQUAL, "CCC");
                            theirs.write(BTR_UPDATE, "CCCtheirs");
                            theirs.call(BTR_GET_NEXT);
                            return theirs.call(BTR_DELETE);
                          }),
            0);
  // The record no longer is what this open read, so neither update nor delete may go through.
  EXPECT_EQ(one.write(BTR_UPDATE, "CCCours"), BTR_STATUS_CONFLICT);
  EXPECT_EQ(one.call(BTR_DELETE), BTR_STATUS_CONFLICT);
  // DDD was read ahead before it was deleted. The step must notice that and go on to EEE.
  EXPECT_EQ(one.call(BTR_GET_NEXT), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.key, "EEE");
}

TEST_F(Stations, OpensClashOnlyWithOtherStations) {
  one.create_and_open();
  EXPECT_EQ(other_station(one, nothing, OPEN_MODE_EXCLUSIVE), BTR_STATUS_MODE_CLASH);
  EXPECT_EQ(other_station(one, [](TestFile& theirs) { return theirs.create(); }),
            BTR_STATUS_FILE_IN_USE);
  // Removal and renaming by another station must both be refused while this one has the file open.
  EXPECT_EQ(as_other_station([&] {
              return remove_file(one.name) != "00" && rename_file(one.name, two.name) != "00";
            }),
            true);

  two.name = one.name;
  // The first open is this station's own and so does not stand in the way of the exclusive one.
  ASSERT_EQ(two.open(OPEN_MODE_EXCLUSIVE), BTR_STATUS_SUCCESS);
  EXPECT_EQ(two.insert("AAA"), BTR_STATUS_SUCCESS);
  EXPECT_EQ(other_station(one, nothing, OPEN_MODE_READ_ONLY), BTR_STATUS_MODE_CLASH);

  two.block = {};  // as after a cancel: only its address tells of the exclusive open
  // The new open at the same address must release the exclusive one, or the other station could
  // not read the file below.
  ASSERT_EQ(two.open(), BTR_STATUS_SUCCESS);
  EXPECT_TRUE(others_see(one, "AAA "));

  one.close();
  two.close();
  // The station dies while it holds the file exclusively. The open after it shows that its hold
  // ends with the process.
  const auto die = [](TestFile&) { return static_cast<Status>(std::raise(SIGKILL)); };
  EXPECT_EQ(other_station(one, die, OPEN_MODE_EXCLUSIVE), 128 + SIGKILL);
  EXPECT_EQ(one.open(OPEN_MODE_EXCLUSIVE), BTR_STATUS_SUCCESS);
}

TEST_F(Stations, AFileWrittenByAnothersTransactionIsLockedAndOneOnlyReadIsNot) {
  one.create_and_open().close();
  two.create_and_open().insert("OLD");
  two.close();
  // One pipe tells this process that the other has written, the second tells the other to commit.
  // Each side waits in read(), so the order does not depend on timing.
  int written[2];
  int finished[2];
  ASSERT_EQ(pipe(written) + pipe(finished), 0);
  char signal = 0;
  // Starts the other station and returns at once. Calling the result waits for it and gives its
  // exit code.
  const auto wait_for_other = start_other_station([&] {
    transaction(BTR_BEGIN_CONCURRENT_TRANSACTION);
    one.open();
    // The other station writes to ONE but only reads TWO, and that makes the difference tested
    // below.
    two.open();
    one.insert("AAA");
    two.contents();
    const bool in_step = write(written[1], &signal, 1) == 1 && read(finished[0], &signal, 1) == 1;
    return in_step ? transaction(BTR_END_TRANSACTION) : -1;
  });
  ASSERT_EQ(read(written[0], &signal, 1), 1);

  one.open();
  two.open();
  // The record AAA is written but not committed, so it must not be seen here.
  EXPECT_EQ(one.contents(), "");
  transaction(BTR_BEGIN_TRANSACTION);
  EXPECT_EQ(two.insert("BBB"), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.insert("BBB"), BTR_STATUS_RECORD_LOCKED);
  one.contents();  // must not hold up the other's commit

  ASSERT_EQ(write(finished[1], &signal, 1), 1);
  EXPECT_EQ(wait_for_other(), 0);
  // The same insert in the same transaction succeeds once the other has committed.
  EXPECT_EQ(one.insert("BBB"), BTR_STATUS_SUCCESS);
  EXPECT_EQ(transaction(BTR_END_TRANSACTION), BTR_STATUS_SUCCESS);
  EXPECT_TRUE(others_see(one, "AAA BBB "));
}

TEST_F(Stations, AChangeThatMeetsALockLeavesThePositionWhereItWas) {
  one.create_and_open();
  for (const char* key : {"AAA", "BBB", "CCC", "DDD"}) one.insert(key);
  one.call(BTR_GET_FIRST);
  // The position is now on BBB, and everything below depends on its staying there.
  ASSERT_EQ(one.call(BTR_GET_NEXT), BTR_STATUS_SUCCESS);
  int written[2];
  int finished[2];
  ASSERT_EQ(pipe(written) + pipe(finished), 0);
  char signal = 0;
  const auto wait_for_other = start_other_station([&] {
    transaction(BTR_BEGIN_TRANSACTION);
    one.open();
    // Keeps the file locked by an open transaction without touching BBB, so a later refusal could
    // not be put down to a conflict.
    one.insert("ZZZ");
    const bool in_step = write(written[1], &signal, 1) == 1 && read(finished[0], &signal, 1) == 1;
    return in_step ? transaction(BTR_END_TRANSACTION) : -1;
  });
  ASSERT_EQ(read(written[0], &signal, 1), 1);

  EXPECT_EQ(one.write(BTR_UPDATE, "BBBours"), BTR_STATUS_RECORD_LOCKED);
  EXPECT_EQ(one.call(BTR_DELETE), BTR_STATUS_RECORD_LOCKED);
  ASSERT_EQ(write(finished[1], &signal, 1), 1);
  EXPECT_EQ(wait_for_other(), 0);

  // Repeated without another read. It would fail if the refused calls had lost the position or the
  // record as read.
  EXPECT_EQ(one.write(BTR_UPDATE, "BBBours"), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.call(BTR_GET_NEXT), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.key, "CCC");
  EXPECT_EQ(one.read(BTR_GET_EQUAL, "BBB"), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.record, "BBBours...");
}

TEST_F(Stations, FilesComeAndGoInsideATransactionAndShareItsFate) {
  EXPECT_EQ(transaction(BTR_END_TRANSACTION), BTR_STATUS_NO_TRANSACTION);
  EXPECT_EQ(transaction(BTR_ABORT_TRANSACTION), BTR_STATUS_NO_TRANSACTION);
  TestFile spool{common_area, R"(D:\SPOOL)"};
  // The abort comes first, then the same work is done again and committed.
  for (const Operation end : {BTR_ABORT_TRANSACTION, BTR_END_TRANSACTION}) {
    ASSERT_EQ(transaction(BTR_BEGIN_TRANSACTION), BTR_STATUS_SUCCESS);
    EXPECT_EQ(transaction(BTR_BEGIN_TRANSACTION), BTR_STATUS_TRANSACTION_ALREADY_OPEN);
    // The accelerated file takes no part in the transaction: its record is there afterwards, also
    // when the transaction was aborted.
    spool.create_and_open(OPEN_MODE_ACCELERATED).insert("SSS");
    for (TestFile* file : {&one, &two}) {
      file->create_and_open().insert("AAA");
      file->close();
      // Closing a file does not take it out of the transaction. Until the end it can be neither
      // removed nor created anew.
      EXPECT_NE(remove_file(file->name), "00");
      EXPECT_EQ(file->create(), BTR_STATUS_FILE_IN_USE);
      file->open();
      file->insert("BBB");
      // Within the transaction the station sees its own records, those from before the close
      // included.
      EXPECT_EQ(file->contents(), "AAA BBB ");
      file->close();
    }
    ASSERT_EQ(transaction(end), BTR_STATUS_SUCCESS);
    const char* kept = end == BTR_END_TRANSACTION ? "AAA BBB " : "";
    EXPECT_TRUE(others_see(one, kept) && others_see(two, kept));
    EXPECT_EQ(spool.close(), BTR_STATUS_SUCCESS);
    EXPECT_TRUE(others_see(spool, "SSS "));
  }
}

// Three files carry the same counter, raised in one transaction. Wherever the kill falls, they
// must agree when they are next opened.
TEST_F(Stations, AKillNeverTearsATransaction) {
  TestFile three{common_area, R"(D:\THREE.DAT)"};
  const std::array files{&one, &two, &three};
  for (TestFile* file : files) {
    file->create_and_open().insert("KEY0000000");
    file->close();
  }
  Digits<7> count;
  for (int round = 0; round < 30; ++round) {
    const int exit_code = as_other_station([&] {
      for (TestFile* file : files) file->open();
      for (bool armed = false;; armed = true) {
        transaction(BTR_BEGIN_TRANSACTION);
        for (TestFile* file : files) {
          file->call(BTR_GET_FIRST);
          // The counter is the seven digits after "KEY": KEY0000041 becomes KEY0000042.
          file->write(BTR_UPDATE, "KEY" + std::string{++Digits<7>{file->record.substr(3)}});
        }
        if (transaction(BTR_END_TRANSACTION) != BTR_STATUS_SUCCESS) return 1;
        // Armed after the first commit, so each round is sure to raise the counter at least once.
        // The delay grows from 200 to 10,930 microseconds over the 30 rounds, which moves the kill
        // through the work.
        if (!armed) ualarm(200 + round * 370, 0);
      }
    });
    // The alarm's default action ends the process. An exit code of 1 would mean that a commit had
    // failed.
    ASSERT_EQ(exit_code, 128 + SIGALRM);
    // Each file takes its turn at being the first to meet the dead station's journals.
    for (std::size_t i = 0; i < files.size(); ++i) {
      TestFile& file = *files[(i + round) % files.size()];
      // Success is 0, so the sum is 0 if all three calls succeed.
      ASSERT_EQ(file.open() + file.call(BTR_GET_FIRST) + file.close(), 0);
    }
    ASSERT_TRUE(one.record == two.record && two.record == three.record) << round;
    // The commit made before the alarm was armed must have lasted, so the counter is higher than
    // after the round before.
    ASSERT_GT(Digits<7>{one.record.substr(3)}, count);
    count = one.record.substr(3);
  }
}

TEST_F(Stations, ALostTransactionFailsUntilItsAbort) {
  // Must come before the file is created, so that its records are 4,000 bytes long and soon reach
  // the size limit.
  one.record.resize(4000);
  one.create_and_open().close();
  two.create_and_open().close();
  EXPECT_EQ(as_other_station([&] {
              limit_file_size();
              one.open();
              two.open();
              transaction(BTR_BEGIN_TRANSACTION);
              two.insert("AAA");
              fill(one);
              // Once the transaction is lost, the commit fails, so does a further insert, and so
              // does a second commit. Only the abort clears the state, and after it the file takes
              // records again.
              return transaction(BTR_END_TRANSACTION) != BTR_STATUS_SUCCESS &&
                     two.insert("BBB") != BTR_STATUS_SUCCESS &&
                     transaction(BTR_END_TRANSACTION) != BTR_STATUS_SUCCESS &&
                     transaction(BTR_ABORT_TRANSACTION) == BTR_STATUS_SUCCESS &&
                     two.insert("CCC") == BTR_STATUS_SUCCESS;
            }),
            true);
  // AAA went with the transaction and BBB was refused.
  EXPECT_TRUE(others_see(two, "CCC "));
}

TEST_F(Stations, OnlyAFileJustCreatedGathersItsWrites) {
  one.create_and_open(OPEN_MODE_ACCELERATED).insert("AAA");
  // The first AAA may still be waiting to be written, yet the duplicate has to be found and the
  // record read back.
  EXPECT_EQ(one.insert("AAA"), BTR_STATUS_DUPLICATE_KEY);
  EXPECT_EQ(one.contents(), "AAA ");
  EXPECT_EQ(one.close(), BTR_STATUS_SUCCESS);

  // The file exists already, so accelerated mode does not hold writes back: another station sees
  // BBB while this one still has the file open.
  one.open(OPEN_MODE_ACCELERATED);
  one.insert("BBB");
  EXPECT_TRUE(others_see(one, "AAA BBB "));

  const auto end_without_closing = [&] {
    two.create_and_open(OPEN_MODE_ACCELERATED).insert("ZZZ");
    std::exit(0);
  };
  // Runs in a child process, so the exit does not end the test. ZZZ must have reached the file
  // although nobody closed it.
  EXPECT_EXIT(end_without_closing(), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(others_see(two, "ZZZ "));
}

TEST_F(Stations, GatheredWritesThatAreLostFailTheClose) {
  one.record.resize(4000);
  EXPECT_EQ(as_other_station([&] {
              limit_file_size();
              // The first failure is not reported once and then forgotten: the next insert and the
              // close have to fail as well.
              return fill(one.create_and_open(OPEN_MODE_ACCELERATED)) != BTR_STATUS_SUCCESS &&
                     one.insert("ZZZ") != BTR_STATUS_SUCCESS && one.close() != BTR_STATUS_SUCCESS;
            }),
            true);
}

TEST_F(Stations, AndWithoutACloseTheNextOpenOrTheExit) {
  one.record.resize(4000);
  // Leaves the writes lost and the file open. The failure that fill() returns is dropped here, so
  // that something later has to report it.
  const auto lose_writes = [&] {
    limit_file_size();
    fill(one.create_and_open(OPEN_MODE_ACCELERATED));
  };
  EXPECT_EQ(as_other_station([&] {
              lose_writes();
              // Opening again with the same block gives up the old open, and that is the last
              // chance to report its lost writes.
              return one.open() != BTR_STATUS_SUCCESS;
            }),
            true);
  EXPECT_EQ(as_other_station([&]() -> int {
              lose_writes();
              // The program asks for success, but the lost writes must turn the exit code into a
              // failure.
              std::exit(EXIT_SUCCESS);
            }),
            EXIT_FAILURE);
}

}  // namespace
}  // namespace treasury::test
