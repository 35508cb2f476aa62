// The program frame, and the two display-text programs that need nothing else.
#include <cstdlib>

#include "COPYS/frame/range_error.h"
#include "records/bank_account_record.h"
#include "records/bank_record.h"
#include "records/catalogue_record.h"
#include "records/display_text.h"
#include "tests/support/treasury_test.h"

namespace {
// Checks how programs are called by name and directly, how long their working data lasts, and how
// a bad call, an exception or a bad subscript ends the run. The replaced global operators add to
// one counter, which a test reads before and after a call. A test that measures makes the same
// call once beforehand, since resolving names may allocate. Cases that end the run go through
// EXPECT_EXIT, which runs them in a child process, so the test program itself goes on.
std::size_t allocations = 0;
}

// Replaced for this whole test program, so as to count the library's allocations too.
void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Goes through the plain operator, so that such an allocation is counted too, and once only.
  return operator new(size);
}
// The memory came from malloc above, so it has to go back through free.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace treasury::test {
namespace {

using ProgramFrame = TreasuryTest;
using testing::ExitedWithCode;

TEST_F(ProgramFrame, TakesDisplayTextsApart) {
  const struct {
    std::string text, name, account;
  } cases[] = {
      {"BANCO \xA6 191-0042", "BANCO", "191-0042"},
      {"BANCO | 19 1   00    42", "BANCO", "19 1   00"},
      {"BANCO|X191 | 7", "BANCO", "191 | 7"},
      {"BANCO | 1234567890123456789012", "BANCO", "12345678901234567890"},
      {std::string(40, 'N') + "\xA6 191", std::string(30, 'N'), "191"},
      {std::string(52, 'N') + "|", std::string(30, 'N'), ""},
      {"NO SEPARATOR", "NO SEPARATOR", ""},
  };
  // The keys start as question marks, so bytes the program leaves alone stay visible, such as the
  // three after "0001". The first separator alone splits the text, and the character after it is
  // dropped: "BANCO|X191 | 7" gives "191 | 7". The expected account keeps a run of three blanks
  // but ends before a run of four. Forty letters are cut to thirty, and twenty-two digits to
  // twenty.
  for (const auto& c : cases) {
    DisplayText text = c.text;
    auto name_key = filled_with<BankNameKey>('?');
    auto account_key = filled_with<BankAccountKey>('?');
    EXPECT_EQ(VORPR04(&common_area, nullptr, &name_key, &account_key, &text), 0);
    EXPECT_EQ(text_of(name_key), std::string{Text<30>{c.name}} + "000");
    EXPECT_EQ(text_of(account_key), "0001???" + std::string{Text<20>{c.account}});
  }
}

TEST_F(ProgramFrame, ACallByNameAllocatesNothingOnceResolved) {
  NamedProgram compose{"vorpr02"};
  BankRecord bank;
  bank.bank_name = "BANCO";
  DisplayText text;
  // Resolves the name; what this call allocates is not measured.
  compose(BankRecord{}, BankAccountRecord{}, text);

  const std::size_t before = allocations;
  compose(bank, BankAccountRecord{}, text);
  EXPECT_EQ(allocations, before);
  EXPECT_EQ(text.part(1, 5), "BANCO");
}

TEST_F(ProgramFrame, AFileCreationAllocatesNothingOnceItsNamesAreResolved) {
  std::uint16_t created_length = 0;
  // Answers in place of the record manager, so no file is made, and notes the length of the file
  // description it was given.
  Interceptor record_manager{"_BTRV", [&](Call& call) {
                               call.at<Binary16>(1) = BTR_STATUS_SUCCESS;
                               created_length = call.at<Binary16>(4).value();
                             }};
  Interceptor hook{"Gumbr974", [](Call&) {}};
  Interceptor audit_log{"Jupsa04", [](Call&) {}};
  Label caller = "VORPA26 ";
  Label specification = "VORPA26 ";
  FilePath path = R"(D:\CARDS.DAT)";
  Binary16 record_length = 271;
  Binary16 page_size = 4096;
  CallResult result;
  const auto create = [&] {
    // Cleared each time, so that the length checked below can only come from the measured call.
    created_length = 0;
    return VORPR01(&common_area, &caller, &specification, &path, &record_length, &page_size,
                   &result);
  };
  create();

  const std::size_t before = allocations;
  create();
  EXPECT_EQ(allocations, before);
  // A file description of 16 bytes and 16 for each segment: 16 + 48 * 16 = 784.
  EXPECT_EQ(created_length, 784);  // its forty-eight segments
  EXPECT_EQ(result, "00");
}

TEST_F(ProgramFrame, ReturnsTheCodeOfItsLastCall) {
  Interceptor audit_log{"JUPSA04", [](Call& call) { call.return_code = 5; }};
  EXPECT_EQ(VORPA04R(&common_area), 5);
  Text<257> any;
  // The 5 of the call before must not carry over into this one.
  EXPECT_EQ(VORPR03(&any, &any, &any), 0);
}

TEST_F(ProgramFrame, WorkingDataLastsUntilACancelAndKeepsItsAddress) {
  std::vector<const void*> opened_blocks;
  RecordManagerFaults watch{[&](const RecordManagerCall& call) {
    // Keeps the address of the block handed to each Open, not its contents.
    if (call.operation == BTR_OPEN) opened_blocks.push_back(call.call.arguments[2].data);
    rt_cancel("VORPA01");  // while it runs: passed over
    return BTR_STATUS_SUCCESS;
  }};
  FileModule<BankFile> banks{common_area, OPEN_MODE_NORMAL};
  BankRecord bank;
  banks.insert(bank);
  banks.get_equal(bank);
  // The Open that found no file, and the one after its creation.
  ASSERT_EQ(opened_blocks.size(), 2U);

  // The cancel closes nothing visible here, but the next read has to open the file again, which
  // adds the third address.
  rt_cancel("vorpa01");
  EXPECT_EQ(banks.get_equal(bank), BTR_STATUS_SUCCESS);
  ASSERT_EQ(opened_blocks.size(), 3U);
  EXPECT_EQ(opened_blocks[1], opened_blocks[2]);
}

TEST_F(ProgramFrame, ABadCallEndsTheRunWithOneClearLine) {
  NamedProgram compose{"VORPR03"};
  EXPECT_EXIT(NamedProgram{"NOBODY"}(common_area), ExitedWithCode(1),
              "no program is named \"NOBODY\"");
  EXPECT_EXIT(compose(BankRecord{}, BankAccountRecord{}), ExitedWithCode(1),
              "VORPR03 takes 3 arguments, not 2");
  EXPECT_EXIT(compose(BankRecord{}, BankAccountRecord{}, Text<52>{}), ExitedWithCode(1),
              "argument 3 of VORPR03 has 52 bytes, not 53");
  // Unlike a call, a cancel of an unknown name returns quietly.
  rt_cancel("NOBODY");
}

TEST_F(ProgramFrame, NoExceptionLeavesAnEntry) {
  Interceptor hook{"Gumbr974", [](Call&) { throw std::runtime_error{"out of order"}; }};
  EXPECT_EXIT(VORPA04R(&common_area), ExitedWithCode(1), "out of order");
}

TEST_F(ProgramFrame, ASubscriptOutOfRangeIsError153) {
  const std::array table{10, 20};
  EXPECT_EQ(TABLE_ENTRY(table, 2, "VORPT23A"), 20);
  // Subscripts count from 1, so 0 and 3 both miss a table of two. The return code becomes the exit
  // code if it can: 7 stays 7, while 0 would look like success and 256 would be cut to 0 in an
  // eight-bit exit status, so both give 1.
  for (const auto& [subscript, return_code, exit_code] :
       {std::tuple{0, 0, 1}, {3, 7, 7}, {3, 256, 1}}) {
    current_return_code = return_code;
    EXPECT_EXIT(TABLE_ENTRY(table, subscript, "PROCESO"), ExitedWithCode(exit_code),
                "error 153, subscript out of range, in PROCESO at line [0-9]+");
  }
}

}  // namespace
}  // namespace treasury::test
