// The library's first call, in a test program of its own, so that nothing has called the library
// before the test does.
#include <gtest/gtest.h>

#include "include/treasury.h"
#include "records/bank_account_record.h"
#include "records/bank_record.h"
#include "records/display_text.h"
#include "tests/support/installation.h"

namespace treasury::test {
namespace {

std::int32_t RT_CALL host_program(void* calls, std::int32_t /*count*/,
                                  const rt_argument* /*arguments*/) {
  return ++*static_cast<int*>(calls);
}

TEST(FirstCall, LeavesTheNamesThatTheHostRegisteredBeforeItToTheHost) {
  int host_calls = 0;
  rt_register("vorpa01", host_program, nullptr, &host_calls);

  BankRecord bank;
  bank.bank_name = "BANCO ANDINO";
  BankAccountRecord account;
  DisplayText text;
  ASSERT_EQ(VORPR03(&bank, &account, &text), 0);
  EXPECT_EQ(text.part(1, 12), "BANCO ANDINO");

  // The library's programs reach the host's under that name, and each other under theirs.
  for (const std::string& name : entry_names()) {
    const rt_program& program = *rt_resolve(name.c_str());
    EXPECT_EQ(program.entry == host_program, name == "VORPA01") << name;
    EXPECT_NE(program.entry, nullptr) << name;
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(rt_call("VORPA01", 0, nullptr), 1);
  rt_argument arguments[] = {
      {&bank, sizeof bank, 0}, {&account, sizeof account, 0}, {&text, sizeof text, 0}};
  text = "";
  EXPECT_EQ(rt_call("VORPR02", 3, arguments), 0);
  EXPECT_EQ(text.part(1, 12), "BANCO ANDINO");
}

}  // namespace
}  // namespace treasury::test
