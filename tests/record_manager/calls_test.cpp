// The record manager's answers to one station: its checks, its buffers and its whole files.
#include "platform/call.h"
#include "platform/suite.h"
#include "tests/record_manager/test_file.h"
#include "tests/support/standin_dialect.h"

namespace treasury::test {
namespace {

// Each refused call must leave record, key, data length and position as they were. The checks
// build on one another, so their order matters.
TEST_F(RecordManagerTest, RefusesBadCallsAndLeavesTheirBuffersAlone) {
  EXPECT_EQ(one.open(), BTR_STATUS_FILE_NOT_FOUND);
  one.create_and_open().insert("AAA1122...");
  one.record = "untouched.";

  // An operation number outside the known set is refused even when its last digits match a known
  // one, as in 505 and 2005.
  for (const int unknown : {15, 22, 28, 99, 505, 2005}) {
    EXPECT_EQ(one.call(unknown), BTR_STATUS_UNKNOWN_OPERATION) << unknown;
  }
  // The test file has keys 0 and 1, so 2 is the first number too high and -1 the first too low.
  EXPECT_EQ(one.call(BTR_GET_FIRST, 2), BTR_STATUS_NO_SUCH_KEY);
  EXPECT_EQ(one.call(BTR_INSERT, -1), BTR_STATUS_NO_SUCH_KEY);
  // One byte less and one more than the ten-byte record. Unlock uses neither the length nor the
  // key number, so it succeeds even with 77.
  for (const int length : {9, 11}) {
    one.data_length = length;
    EXPECT_EQ(one.call(BTR_GET_FIRST), BTR_STATUS_WRONG_DATA_LENGTH);
    EXPECT_EQ(one.call(BTR_INSERT), BTR_STATUS_WRONG_DATA_LENGTH);
    EXPECT_EQ(one.call(BTR_UNLOCK, 77), BTR_STATUS_SUCCESS);
    EXPECT_EQ(one.data_length.value(), length);
  }
  one.data_length = 10;
  // Both keys are three bytes long, so two bytes cannot hold one.
  EXPECT_EQ(one.read(BTR_GET_FIRST, "ab"), BTR_STATUS_KEY_BUFFER_TOO_SHORT);
  EXPECT_EQ(one.record + one.key, "untouched.ab");
  // The position taken by the insert has survived all the refusals, and this deletes that record.
  EXPECT_EQ(one.call(BTR_DELETE), BTR_STATUS_SUCCESS);  // which uses neither buffer

  // A copy of the block taken before the close must not bring the file back to life, any more than
  // a block of arbitrary bytes or an empty one.
  const PositionBlock closed = one.block;
  EXPECT_EQ(one.close(), BTR_STATUS_SUCCESS);
  for (const PositionBlock& block : {closed, filled_with<PositionBlock>('\xFF'), PositionBlock{}}) {
    one.block = block;
    EXPECT_EQ(one.call(BTR_GET_FIRST), BTR_STATUS_FILE_NOT_OPEN);
  }
  ASSERT_EQ(one.open(OPEN_MODE_READ_ONLY), BTR_STATUS_SUCCESS);
  // Back to a full three bytes, so that a short key cannot be the reason for the refusal below.
  one.key = "...";
  EXPECT_EQ(one.call(BTR_INSERT), BTR_STATUS_READ_ONLY);
}

// Record and key share one buffer. Key 1 of "AAA1122..." is "211", which finds the record. If the
// key were written back last, the area would begin with "211" and not "AAA".
TEST_F(RecordManagerTest, ReadsReturnTheLengthAndTheRecordWinsOverItsKey) {
  one.create_and_open().insert("AAA1122...");
  std::string area = "211.........";
  // Offers room for twelve bytes. The read fills ten, leaves the last two dots alone and sets the
  // length to 10.
  one.data_length = area.size();
  ASSERT_EQ(one.send(BTR_GET_EQUAL + 1400, area, area, 1), BTR_STATUS_SUCCESS);
  EXPECT_EQ(area, "AAA1122.....");
  EXPECT_EQ(one.data_length.value(), 10);
}

TEST_F(RecordManagerTest, CreatesOnlySoundFilesAndHonoursTheirKeys) {
  one.create_and_open().insert("AAA");
  // No key at all, a position of 0 where positions count from 1, bytes 9 to 11 of a ten-byte
  // record, and a key without length.
  for (const CreateSpecification& bad :
       {CreateSpecification{}, CreateSpecification{{{UNIQUE, {{0, 3}}}}},
        CreateSpecification{{{UNIQUE, {{9, 3}}}}}, CreateSpecification{{{UNIQUE, {{1, 0}}}}}}) {
    EXPECT_EQ(one.create(bad), BTR_STATUS_CREATE_FAILED);
  }
  // The length sent along is that of the shortened text, so the record manager can tell that the
  // specification breaks off.
  std::string cut_short = TWO_KEYS.encode(10, 1024).substr(0, 48);
  two.data_length = cut_short.size();
  EXPECT_EQ(two.send(BTR_CREATE, cut_short, one.name, 0), BTR_STATUS_CREATE_FAILED);
  // A folder that is missing fails the creation, while a drive without a mapping already makes the
  // name unusable.
  EXPECT_EQ(TestFile(common_area, R"(D:\NO\FOLDER)").create(), BTR_STATUS_CREATE_FAILED);
  EXPECT_EQ(TestFile(common_area, R"(Q:\UNMAPPED)").create(), BTR_STATUS_UNUSABLE_NAME);
  // None of the failed creations may have emptied the file that was there.
  EXPECT_EQ(one.contents(), "AAA ");
  EXPECT_EQ(one.create(TWO_KEYS, CREATE_UNLESS_PRESENT), BTR_STATUS_FILE_EXISTS);
  EXPECT_EQ(one.contents(), "AAA ");
  EXPECT_EQ(TestFile(common_area, R"(D:\FRESH.DAT)").create(TWO_KEYS, CREATE_UNLESS_PRESENT),
            BTR_STATUS_SUCCESS);

  // A plain create replaces an existing file, even one this station has open. That open then
  // belongs to a file that is gone, so it has to be made again.
  ASSERT_EQ(one.create({.keys = {{UNIQUE, {{1, 3}}, false}}, .fill = '\xFF'}), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.call(BTR_GET_FIRST), BTR_STATUS_REOPEN_RETRY);
  ASSERT_EQ(one.open(), BTR_STATUS_SUCCESS);
  ASSERT_EQ(one.insert("AAA"), BTR_STATUS_SUCCESS);
  // The key was declared unmodifiable, so AAA may not become AAB. "AAAB" keeps the three key bytes
  // and changes only the fourth, which is allowed.
  EXPECT_EQ(one.write(BTR_UPDATE, "AAB"), BTR_STATUS_KEY_NOT_MODIFIABLE);
  EXPECT_EQ(one.write(BTR_UPDATE, "AAAB"), BTR_STATUS_SUCCESS);
}

// Neither an empty file nor one of foreign bytes gets past the open.
TEST_F(RecordManagerTest, TellsForeignAndDamagedFiles) {
  for (const std::string& bytes : {std::string{}, std::string(5000, 'x')}) {
    write_file(one.name, bytes);
    EXPECT_EQ(one.open(), BTR_STATUS_NOT_A_KEYED_FILE);
  }
  one.create_and_open().insert("AAA");
  one.close();
  std::string bytes = read_file(one.name);
  // The first 8,192 bytes stay as they were, so the open still succeeds and the damage comes to
  // light at the first read.
  std::fill(bytes.begin() + 8192, bytes.end(), '\x55');
  write_file(one.name, bytes);
  ASSERT_EQ(one.open(), BTR_STATUS_SUCCESS);
  EXPECT_EQ(one.call(BTR_GET_FIRST), BTR_STATUS_IO_ERROR);
}

TEST_F(RecordManagerTest, RemovesAndRenamesPastItsOwnOpens) {
  // The first renaming must meet a refusal; what a missing file answers is of no matter here.
  const PinnedDialect refusing{{.missing = "35", .renaming_replaces = false}};
  one.create_and_open(OPEN_MODE_ACCELERATED).insert("AAA");
  two.create_and_open().insert("BBB");
  // This dialect does not let a renaming replace a file, so the target must keep its record.
  EXPECT_NE(rename_file(one.name, two.name), "00");
  EXPECT_EQ(two.contents(), "BBB ");

  // The file is still open in this station. That does not hinder the removal, but the open is
  // stale afterwards.
  EXPECT_EQ(remove_file(two.name), "00");
  EXPECT_EQ(two.call(BTR_GET_FIRST), BTR_STATUS_REOPEN_RETRY);
  EXPECT_FALSE(file_exists(two.name));
  EXPECT_NE(remove_file(two.name), "00");

  // AAA was inserted in accelerated mode and the file not closed since. The record must still be
  // in the file under its new name, where another station looks for it.
  EXPECT_EQ(rename_file(one.name, two.name), "00");
  EXPECT_EQ(one.insert("CCC"), BTR_STATUS_REOPEN_RETRY);
  EXPECT_TRUE(others_see(two, "AAA "));
  EXPECT_FALSE(file_exists(one.name));
}

TEST_F(RecordManagerTest, AnswersAMissingFileAndRenamesOverAFileInTheDialectChosen) {
  // Calls the EXIST program by name, as a caller outside the record manager would, and returns the
  // status it leaves.
  const auto existence = [](TestFile& file) {
    static NamedProgram exist{"EXIST"};
    CallResult result;
    exist(std::span<char>{file.name}, result);
    return std::string{result.view()};
  };
  for (const StandinDialect dialect :
       {StandinDialect{"35", true}, StandinDialect{"01", true}, StandinDialect{"99", true},
        StandinDialect{"00", true}, StandinDialect{"3", true}, NATIVE_DIALECT}) {
    const PinnedDialect pinned{dialect};
    // A dialect's answer counts if it has two characters and is not "00", which would mean
    // success. For "3" and "00" the answer is "12" instead.
    const std::string_view missing =
        dialect.missing.size() == 2 && dialect.missing != "00" ? dialect.missing : "12";
    EXPECT_EQ(existence(one), missing) << dialect.missing;
    EXPECT_EQ(remove_file(one.name), missing) << dialect.missing;
    EXPECT_EQ(rename_file(one.name, two.name), missing) << dialect.missing;
    // Every round creates the file and removes it again, so the next dialect starts without one.
    one.create();
    EXPECT_EQ(existence(one), "00");
    EXPECT_EQ(remove_file(one.name), "00");
  }

  // The file that a renaming would replace is open here, so another station may not replace it.
  const PinnedDialect replacing{STRICT_DIALECT};
  // ONE is closed and TWO stays open, so a refusal to the other station can come only from the
  // target.
  one.create_and_open().insert("AAA");
  one.close();
  two.create_and_open().insert("BBB");
  EXPECT_EQ(as_other_station([&] { return rename_file(one.name, two.name) == "00" ? 1 : 0; }), 0);
  // Renaming a file to itself must fail and leave the file in place, even where renaming replaces.
  EXPECT_NE(rename_file(one.name, one.name), "00");
  EXPECT_TRUE(others_see(one, "AAA ") && others_see(two, "BBB "));

  // The station's own open of the target is no obstacle, but it turns stale, as after a removal.
  EXPECT_EQ(rename_file(one.name, two.name), "00");
  EXPECT_EQ(two.call(BTR_GET_FIRST), BTR_STATUS_REOPEN_RETRY);
  EXPECT_TRUE(others_see(two, "AAA "));
  EXPECT_EQ(existence(one), STRICT_DIALECT.missing);
}

// The system's rename does not work from one file system to another, so the contents have to get
// across some other way and the old file must go.
TEST_F(RecordManagerTest, RenamesAcrossFileSystems) {
  std::string folder = "/dev/shm/treasury-XXXXXX";
  // mkdtemp replaces the X's in the string itself. Without this folder there is no second file
  // system, and the test is skipped.
  if (mkdtemp(folder.data()) == nullptr) GTEST_SKIP() << "no second file system";
  rt_map_drive('E', folder.c_str());
  two.name = R"(E:\TWO.DAT)";
  one.create_and_open().insert("AAA");
  EXPECT_EQ(rename_file(one.name, two.name), "00");
  EXPECT_TRUE(others_see(two, "AAA "));
  EXPECT_FALSE(file_exists(one.name));

  const PinnedDialect replacing{STRICT_DIALECT};  // now over a file of the other file system
  one.create_and_open().insert("BBB");
  EXPECT_EQ(rename_file(one.name, two.name), "00");
  EXPECT_TRUE(others_see(two, "BBB "));
  EXPECT_FALSE(file_exists(one.name));
  // The folder and TWO.DAT make two. A higher number would mean that the renaming had left
  // something behind.
  EXPECT_EQ(std::filesystem::remove_all(folder), 2U);
}

TEST_F(RecordManagerTest, AFileInDoubtExists) {
  // The link points to itself, so looking it up fails with an error other than "no such file".
  // Such a name counts as taken.
  std::filesystem::create_symlink("ONE.DAT", path_of(one.name));  // a loop
  EXPECT_TRUE(file_exists(one.name));
  std::string never_set(44, '\0');
  EXPECT_FALSE(file_exists(never_set));
  EXPECT_NE(remove_file(never_set), "00");
}

}  // namespace
}  // namespace treasury::test
