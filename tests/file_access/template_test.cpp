// The rules that all file-access modules share, each shown on one module.
#include <deque>

#include "records/catalogue_record.h"
#include "tests/support/raw_module.h"
#include "tests/support/standin_dialect.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;

// Drives file-access modules through raw requests and checks the status that each request hands
// back, the calls that it makes underneath, the errors reported and the files left on disk. A test
// can script failures with answer(), after which the fault hook gives them to the record manager's
// calls in place of real results. The script is one ordered queue for all operations, so its front
// entry waits until its own operation is called and holds back the entries behind it. Calls that
// match nothing reach the real files, which is why records written by one request can be read back
// by the next.
class Template : public TreasuryTest {
 protected:
  /// The next calls of the record manager with that operation answer these statuses.
  void answer(Operation operation, std::initializer_list<int> statuses) {
    // The cast lets the tests write plain numbers such as 84 or 3006. Repeated calls append, so a
    // status left unused by one request would strike a later one.
    for (const int status : statuses) script_.emplace_back(operation, static_cast<Status>(status));
  }

  RawModule plain{common_area, "VORPA25", 58};                       // a unique 7-byte key
  RawModule banks{common_area, "VORPA01", 102, {{1, 33}, {2, 20}}};  // key 0 allows duplicates
  RawModule journal{
      common_area, "VORPA11", 404, {{1, 66}, {2, 69}, {3, 66}, {4, 66}, {5, 57}, {6, 65}, {7, 74}}};

 private:
  std::deque<std::pair<Operation, Status>> script_;
  RecordManagerFaults faults_{[this](const RecordManagerCall& call) {
    // Success here means that no fault is put in; the call then gets its real answer, which may
    // still be an error such as the 6 for a key that the file lacks.
    if (script_.empty() || script_.front().first != call.operation) return BTR_STATUS_SUCCESS;
    const Status status = script_.front().second;
    script_.pop_front();
    return status;
  }};
};

// Follows one module through create, insert, close and reopen. The lists are exact and in order,
// so an added, dropped or moved call in the module fails here.
TEST_F(Template, AFirstRequestMakesItsCallsInOrder) {
  catalogue("VORPA01", R"(d:\banks.dat)", 102);
  CallLog calls{"GUMBA02", "Gumbr995", "EXIST", "VORPR01", "_BTRV", "QUITA", "Gumbr974", "Jupsa04"};
  EXPECT_EQ(banks.with("001A\tB").call(BTR_INSERT), "0000000");
  EXPECT_THAT(calls.take(), ElementsAre("GUMBA02 5", "Gumbr995", "cancel Gumbr995", "EXIST",
                                        "_BTRV 0", "VORPR01", "cancel VORPR01", "_BTRV 0", "QUITA",
                                        "QUITA", "_BTRV 2", "Gumbr974", "Jupsa04 2"));
  EXPECT_EQ(banks.trimmed_record(), "001A B");
  EXPECT_EQ(common_area.caller_operation, "000002");

  // The file is open by now, so neither the catalogue nor the open is called again, and the mode
  // passed here changes nothing.
  banks.with("002A\tB").call(BTR_INSERT, 1, "00r");  // the mode is still that of the first request
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 2", "_BTRV 27", "Gumbr974", "Jupsa04 2"));
  // The request sets the key number and the mode back to zeros, although 1 and 00r were passed,
  // and keeps the operation code.
  EXPECT_EQ(Text<12>::joined({banks.operation, banks.key_number, banks.open_mode}), "000020000000");

  // This module writes no status for a close that succeeds, so the caller's field keeps its text.
  EXPECT_EQ(banks.call(BTR_CLOSE), "unset");
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 1", "Gumbr974", "Jupsa04 2"));
  // With the file already closed, the record manager is not called, but the two closing calls of
  // every request are still made.
  banks.call(BTR_CLOSE);
  EXPECT_THAT(calls.take(), ElementsAre("Gumbr974", "Jupsa04 2"));

  banks.call(BTR_GET_FIRST, 0, "00K");  // read-only, in the other form of the sign
  EXPECT_THAT(calls.take(), ElementsAre("GUMBA02 5", "Gumbr995", "cancel Gumbr995", "_BTRV 0",
                                        "_BTRV 12", "Gumbr974", "Jupsa04 2"));
  // The mode belongs to the open file and not to the request, so a Delete that names no mode is
  // still refused.
  EXPECT_EQ(banks.call(BTR_DELETE), "0000046");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA01 4 46"));
}

TEST_F(Template, EveryRequestLeavesAnAuditRecord) {
  // Moves the clock in the middle of the Insert, so that the start and end times in the audit
  // record differ and a module that took one reading for both would fail.
  Interceptor slow_cleaning{"QUITA", [](Call&) { rt_set_clock("2024031600000001"); }};
  banks.call(BTR_INSERT);
  EXPECT_EQ(text_of(audit_log().back()),
            "LOG-IDENTITY      00000042"
            "2024031509073025"
            "2024031600000001"
            "PRUEBA" +
                std::string(194, ' ') +
                "0001vorpa01             00000007000000000    "
                "0000001"
                "0000000"
                "0000000"
                "1");

  // The three counters are checked as one number, inserts times 100 plus updates times 10 plus
  // deletes; an Update alone gives 10. A Get Next leaves the program name empty, while a Close
  // gives the name but counts nothing.
  for (const auto& [operation, name, counts] : {std::tuple{BTR_UPDATE, "vorpa01", 10},
                                                {BTR_DELETE, "vorpa01", 1},
                                                {BTR_GET_NEXT, "", 0},
                                                {BTR_CLOSE, "vorpa01", 0}}) {
    banks.call(operation);
    const AuditRecord record = audit_log().back();
    EXPECT_EQ(record.program_name, name);
    EXPECT_EQ(record.insert_count.value() * 100 + record.update_count.value() * 10 +
                  record.delete_count.value(),
              counts);
  }
}

// Where a code is compared, it is compared as text; the record manager still gets its number.
TEST_F(Template, OperationCodesAreComparedAsFiveCharacters) {
  CallLog calls{"_BTRV", "QUITA"};
  // The blank makes this code differ from 00002 as text, yet its number is still 2, so the record
  // is cleaned and inserted.
  EXPECT_EQ(banks.with("001A\tB").call(" 0002"), "0000000");
  EXPECT_THAT(calls.take(), testing::IsSupersetOf({"QUITA", "_BTRV 2"}));
  EXPECT_EQ(banks.trimmed_record(), "001A B");
  // The same number gives different audit records: 00002 counts an insert and the blank form
  // counts none, and only the exact 00006 leaves out the program name.
  for (const auto& [code, name, counts] : {std::tuple{" 0002", "vorpa01", 0},
                                           {"0 003", "vorpa01", 0},
                                           {" 0004", "vorpa01", 0},
                                           {" 0006", "vorpa01", 0},
                                           {"00006", "", 0},
                                           {"00002", "vorpa01", 100}}) {
    banks.with("001A").call(code);
    const AuditRecord record = audit_log().back();
    EXPECT_EQ(record.program_name, name) << code;
    EXPECT_EQ(record.insert_count.value() * 100 + record.update_count.value() * 10 +
                  record.delete_count.value(),
              counts)
        << code;
  }

  journal.with("0001").call(BTR_INSERT);
  common_area.lock_retry_limit = 2;
  CallLog lock_calls{"_BTRV", "GUMBA02"};
  answer(BTR_GET_EQUAL, {84});
  // The retry is also chosen by text, so this lock comes straight back, while 00005 below closes,
  // reopens and reads again.
  EXPECT_EQ(journal.call(" 0005"), "0000084");
  EXPECT_THAT(lock_calls.take(), ElementsAre("_BTRV 5"));
  answer(BTR_GET_EQUAL, {84});
  EXPECT_EQ(journal.call("00005"), "0000000");
  EXPECT_THAT(lock_calls.take(),
              ElementsAre("_BTRV 5", "_BTRV 1", "GUMBA02 5", "_BTRV 0", "_BTRV 5"));
  EXPECT_THAT(take_reports(), ElementsAre("VORPA11 5 84"));
}

TEST_F(Template, RetriesLocksAndLostFilesAndReportsTheUnexpected) {
  plain.with("KEY").call(BTR_INSERT);
  CallLog calls{"_BTRV", "GUMBA02", "GUMBR31"};
  // The two locks are met by simply calling again, and 3006 by a new catalogue lookup and open
  // without a close. The fourth Get Equal finds the script empty and gets the real answer.
  answer(BTR_GET_EQUAL, {84, 84, 3006});
  EXPECT_EQ(plain.call(BTR_GET_EQUAL), "0000000");
  EXPECT_THAT(calls.take(),
              ElementsAre("_BTRV 5", "_BTRV 5", "_BTRV 5", "GUMBA02 5", "_BTRV 0", "_BTRV 5"));

  EXPECT_EQ(plain.call(BTR_GET_EQUAL, 1), "0000006");
  EXPECT_THAT(calls.take(), ElementsAre("_BTRV 5", "GUMBR31", "cancel GUMBR31"));
  // This is 65540, which would turn into 4, a Delete, if it were cut to 16 bits. It has to be
  // refused instead, and the report shows it as 65535.
  EXPECT_EQ(plain.call(65536 + BTR_DELETE), "0000001");
  answer(BTR_CLOSE, {2});
  plain.call(BTR_CLOSE);
  RawModule(common_area, "VORPA32", 199).call(BTR_GET_FIRST, 1);
  EXPECT_THAT(take_reports(),
              ElementsAre("VORPA25 5 6", "VORPA25 65535 1", "VORPA25 1 2", "Vorpa32 12 6"));
}

TEST_F(Template, TheLockRetryModulesReopenUpToTheLimit) {
  journal.with("0001").call(BTR_INSERT);
  common_area.lock_retry_limit = 2;
  CallLog calls{"_BTRV", "GUMBA02"};
  // The second pass shows that the count of reopens starts afresh with each request; a count
  // carried over would allow no reopen here.
  for (int request = 0; request < 2; ++request) {
    // Three locks are one more than the limit of two reopens: the first try and both retries fail,
    // and the request then reports once.
    answer(BTR_GET_EQUAL, {84, 84, 84});
    EXPECT_EQ(journal.call(BTR_GET_EQUAL), "0000084");
    EXPECT_THAT(calls.take(), ElementsAre("_BTRV 5", "_BTRV 1", "GUMBA02 5", "_BTRV 0", "_BTRV 5",
                                          "_BTRV 1", "GUMBA02 5", "_BTRV 0", "_BTRV 5"));
  }
  // Get Previous is not retried in this module, so a single lock is enough to fail it.
  answer(BTR_GET_PREVIOUS, {84});
  EXPECT_EQ(journal.call(BTR_GET_PREVIOUS), "0000084");
  common_area.lock_retry_limit = "";
  answer(BTR_GET_EQUAL, {84});
  EXPECT_EQ(journal.call(BTR_GET_EQUAL), "0000084");
  EXPECT_THAT(take_reports(),
              ElementsAre("VORPA11 5 84", "VORPA11 5 84", "VORPA11 7 84", "VORPA11 5 84"));
}

TEST_F(Template, AFailedOpenNeverComesBackAsSuccess) {
  // In this mode a missing file is not created, and the status 3 goes back without a report.
  EXPECT_EQ(plain.call(BTR_GET_FIRST, 0, "00r"), "0000003");
  EXPECT_FALSE(exists(R"(D:\CTASCTES\VORPA25.DAT)"));

  // The caller sees 25 for a failed create, while the report keeps the create's own operation and
  // status, 14 and 18.
  answer(BTR_CREATE, {18});
  EXPECT_EQ(plain.call(BTR_INSERT), "0000025");
  answer(BTR_OPEN, {88});
  EXPECT_EQ(plain.call(BTR_INSERT), "0000088");

  catalogue("VORPA25", "", 58);
  EXPECT_EQ(plain.call(BTR_INSERT), "0000011");
  // The catalogue's length of 59 disagrees with the module's 58, which must be noticed before a
  // file of the wrong length is left on disk.
  catalogue("VORPA25", R"(D:\LONG.DAT)", 59);
  EXPECT_EQ(plain.call(BTR_INSERT), "0000022");
  EXPECT_FALSE(exists(R"(D:\LONG.DAT)"));
  EXPECT_THAT(take_reports(), ElementsAre("VORPA25 14 18", "VORPA25 0 88", "VORPA25 0 22"));

  // An entry without a path still gives the fixed path its record length.
  catalogue("VORPA25", "", 58);
  common_area.installation_code = "HOLV";
  EXPECT_EQ(plain.call(BTR_INSERT), "0000000");
}

TEST_F(Template, AMissingEntryIsDefinedOnceAndKeepsTheSelectedPrinter) {
  common_area.current_program_id = "CALLER";
  common_area.exchange_text = "GUARDAR EN COLA";
  Strings seen;
  // Notes the exchange text at the moment of the call, where the module has put the calling
  // program's name for the time being. Forwarding matters, since the entry has to be written for
  // the second open to find it.
  Interceptor define{"GUMBR01", [&](Call& call) {
                       seen.emplace_back(common_area.exchange_text.trimmed());
                       call.forward();
                     }};
  EXPECT_EQ(plain.call(BTR_INSERT), "0000000");
  // The close forces a second catalogue lookup; the single name seen below shows that it found the
  // entry already defined.
  plain.call(BTR_CLOSE);
  EXPECT_EQ(plain.call(BTR_GET_FIRST), "0000000");
  EXPECT_THAT(seen, ElementsAre("CALLER"));
  EXPECT_EQ(common_area.exchange_text, "GUARDAR EN COLA");
}

TEST_F(Template, ALockedCatalogueIsReadAgainAndAFailedOneEndsTheRun) {
  std::deque<int> statuses{84, 84};
  Interceptor catalogue_module{"GUMBA02", [&](Call& call) {
                                 // Once the list is used up, the real catalogue module answers, so
                                 // the first Insert is locked out twice and succeeds at the third
                                 // lookup.
                                 if (statuses.empty()) return call.forward();
                                 call.at<StatusCode>(3) = statuses.front();
                                 statuses.pop_front();
                               }};
  EXPECT_EQ(plain.call(BTR_INSERT), "0000000");
  plain.call(BTR_CLOSE);

  statuses = {2};
  Interceptor report{"GUMBR31", [&](Call& call) {
                       // The death test runs the request in a child process, where anything stored
                       // in memory is lost to this one, so the report goes to the error stream.
                       // The text S52 is the flag S, operation 5 and status 2.
                       std::cerr << call.text(1) << common_area.catalogue_error_flag.view()
                                 << call.at<Binary16>(2).value() << call.at<Binary16>(3).value();
                     }};
  EXPECT_EXIT(plain.call(BTR_INSERT), testing::ExitedWithCode(1), "GUMBA02 S52");
}

TEST_F(Template, WorkFilesAreDeletedOnRequest) {
  for (const auto& [name, length] : {std::pair{"VORPA23", 46}, {"VORPA22", 356}}) {
    RawModule work_file{common_area, name, std::size_t(length)};
    work_file.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);  // before it has a name
    work_file.call(BTR_INSERT);
    // An ordinary close keeps the work file; only the special key removes it.
    work_file.call(BTR_CLOSE);
    EXPECT_EQ(files_in(R"(D:\CTASCTES)").size(), 1U);
    work_file.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);
    EXPECT_EQ(files_in(R"(D:\CTASCTES)").size(), 0U);
  }
  plain.call(BTR_INSERT);
  // For a module whose file is not a work file, the same key just closes.
  plain.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);
  EXPECT_THAT(files_in(R"(D:\CTASCTES)"), ElementsAre("VORPA25.DAT"));

  Strings messages;
  Interceptor message{"Gumbr53", [&](Call&) { messages.emplace_back(common_area.message_number); }};
  journal.with("0001").call(BTR_INSERT);
  journal.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);
  EXPECT_EQ(messages, Strings{});
  {
    // Stands in for the removal and deletes nothing, so the file stays and one message is shown.
    // The block ends the refusal before the files are listed.
    const Interceptor refusal{"REMOVE", [](Call& call) { call.at<CallResult>(1) = "99"; }};
    journal.with("0001").call(BTR_INSERT);
    journal.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);
  }
  EXPECT_THAT(messages, ElementsAre("000114531"));
  EXPECT_THAT(files_in(R"(D:\CTASCTES)"), ElementsAre("VORPA11.DAT", "VORPA25.DAT"));
}

/// A removal of a file that is not there answers what the suite likes; the journal's module names
/// no file for it, whatever the code.
TEST_F(Template, TheJournalNamesNoFileForARemovalOfOneAlreadyGone) {
  Strings messages;
  Interceptor message{"Gumbr53", [&](Call&) { messages.emplace_back(common_area.message_number); }};
  for (const StandinDialect dialect : {NATIVE_DIALECT, STRICT_DIALECT}) {
    const PinnedDialect pinned{dialect};
    journal.with("0001").call(BTR_INSERT);
    journal.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);
    // The file went with the close before, so this one asks for the removal of a file that is not
    // there.
    journal.call(BTR_CLOSE, DELETE_ON_CLOSE_KEY);
  }
  EXPECT_EQ(messages, Strings{});
  EXPECT_EQ(files_in(R"(D:\CTASCTES)"), Strings{});
}

TEST_F(Template, TheJournalPassesOverAnotherCompanysEntry) {
  EXPECT_EQ(journal.with("0002").call(BTR_INSERT), "unset");
  // The audit record counts the insert even though nothing was written.
  EXPECT_EQ(audit_log().back().insert_count.value(), 1);
  // Status 3 shows that the entry was passed over before any file was created.
  EXPECT_EQ(journal.call(BTR_GET_FIRST, 0, "00r"), "0000003");
}

TEST_F(Template, SomeModulesCreateInEveryModeAfterLoadingTheListedLibraries) {
  // The missing library and the empty line must not stop the loading, as the library that answers
  // 42 comes last.
  write_file(R"(D:\keld\tarvendo\settings\suite_libraries.txt)",
             "absent.dll\r\n\r\n" SAMPLE_LIBRARY "\r\n");
  RawModule two_keys{common_area, "VORPA24", 183, {{1, 57}}};
  // The file is new and empty, so the answer is 9; a module that does not create in this mode
  // answers 3.
  EXPECT_EQ(two_keys.call(BTR_GET_FIRST, 1, "00r"), "0000009");
  EXPECT_EQ(rt_call("SAMPLE", 0, nullptr), 42);

  answer(BTR_CLOSE, {2});
  // Unlike VORPA01, this module hands the status of a close back to its caller.
  EXPECT_EQ(two_keys.call(BTR_CLOSE), "0000002");
  EXPECT_EQ(two_keys.call(BTR_CLOSE), "0000000");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA24 1 2"));
}

TEST_F(Template, AcceleratedModeEmptiesTheCodeFileButAReopenDoesNot) {
  RawModule codes{common_area, "VORPA10", 68, {{1, 34}}};
  codes.with("OLD").call(BTR_INSERT);
  codes.call(BTR_CLOSE);
  EXPECT_EQ(codes.with("NEW").call(BTR_INSERT, 0, "00q"), "0000000");
  // The lost file makes the module reopen in the middle of the request, still with mode 00q.
  // Emptying the file again would lose the record just inserted.
  answer(BTR_GET_LAST, {3006});
  EXPECT_EQ(codes.with("").call(BTR_GET_LAST, 0, "00q"), "0000000");
  EXPECT_EQ(codes.trimmed_record(), "NEW");

  // Nor does one that succeeds only at the caller's second try.
  answer(BTR_GET_LAST, {3006});
  // Queued behind the 3006, this meets the reopen and not an earlier open. The reopen is then
  // still owed, and the next request must finish it without emptying the file.
  answer(BTR_OPEN, {2});
  EXPECT_EQ(codes.call(BTR_GET_LAST, 0, "00q"), "0000002");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA10 0 2"));
  EXPECT_EQ(codes.call(BTR_GET_LAST, 0, "00q"), "0000000");
}

}  // namespace
}  // namespace treasury::test
