// What VORPT29A posts, registers and deletes, and what it does when it fails.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "platform/suite.h"
#include "records/day_register_record.h"
#include "tests/accounting/accounting_test.h"
#include "tests/support/kill_points.h"
#include "tests/support/notices.h"

namespace treasury::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr std::string_view JOURNAL = R"(D:\CTASCTES\VORPA11.DAT)";

/// Currency, office, second office, date, voucher, account, cost centre, side and cents.
const Strings DAY_SUMMARY{
    "000 001 001 20240304 R000100 1101 0000 1 133450",
    "000 001 001 20240304 R000100 1101 0000 2 4000",
    "000 001 001 20240304 R000100 2102 0000 2 133450",
    "000 001 001 20240304 R000100 9999 0012 1 3000",
    "001 002 020 20240305 R000007 1101 0000 1 2000",
    "001 002 020 20240305 R000007 2102 0000 2 2000",
};

Strings bytes_of_all(const std::vector<Entry>& entries) {
  Strings all;
  for (const Entry& entry : entries) all.emplace_back(text_of(entry.record()));
  return all;
}

/// A folder of the test's own, in memory where the machine has a folder for that. The walks
/// below copy the drive and sync its files thousands of times, and a kill loses nothing that a
/// sync would keep.
class ScratchFolder {
 public:
  ScratchFolder() {
    namespace fs = std::filesystem;
    std::error_code no_folder;
    const fs::path memory = "/dev/shm";
    std::string name = (fs::is_directory(memory, no_folder) ? memory : fs::temp_directory_path()) /
                       "treasury-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error{"cannot make " + name};
    path_ = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// While it lives, drive D is a copy of itself that `walked` names.
class DriveCopy {
 public:
  DriveCopy(const std::filesystem::path& drive, const std::filesystem::path& walked)
      : drive_(drive) {
    rt_map_drive('D', walked.c_str());
  }
  DriveCopy(const DriveCopy&) = delete;
  DriveCopy& operator=(const DriveCopy&) = delete;
  ~DriveCopy() { rt_map_drive('D', drive_.c_str()); }

 private:
  std::filesystem::path drive_;
};

class FinalPosting : public AccountingTest {
 protected:
  void post(Text<1> no_posting = "S", Text<1> part = " ", Text<1> key_break = "N") {
    Text<1> type = "R";
    VORPT29A(&common_area, nullptr, &no_posting, &part, &type, &key_break);
  }

  /// Kills a final run at each call of the record manager and of the file utilities in turn, each
  /// run starting from a copy of the drive as it is now, which stands for drive D meanwhile, and
  /// after each kill gives its number to `look`, which reads what the kill left. Gives how many
  /// kill points it walked.
  int walk_kill_points(const std::function<void(int)>& look) {
    namespace fs = std::filesystem;
    const fs::path drive = path_of(R"(D:\KELD)").parent_path();
    const ScratchFolder scratch;
    const fs::path saved = scratch.path() / "saved";
    const fs::path walked = scratch.path() / "D";
    fs::copy(drive, saved, fs::copy_options::recursive);
    const DriveCopy on_copy{drive, walked};
    int n = 1;
    for (;; ++n) {
      fs::remove_all(walked);
      fs::copy(saved, walked, fs::copy_options::recursive);
      if (!killed_at_call({"_BTRV", "EXIST", "REMOVE"}, n, [&] { post(); })) break;
      look(n);
    }
    return n - 1;
  }

  Strings journal_entries() {
    Strings journal;
    for (const auto& entry : records_of<JournalWorkFile>()) journal.emplace_back(text_of(entry));
    return journal;
  }

  Strings posted_copies() {
    Strings copies;
    for (const JournalRecord& entry : records_of<AccountingJournalFile>()) {
      if (entry.voucher_type != "R") copies.emplace_back(text_of(entry));
    }
    return copies;
  }

  Strings posted_summary() {
    Strings summary;
    for (const JournalRecord& e : records_of<AccountingJournalFile>()) {
      if (e.voucher_type != "R") continue;
      summary.push_back(words_of(Text<99>::joined(
          {e.currency_code, " ", e.office_code, " ", e.second_office_code, " ", e.entry_date, " R",
           e.journal_voucher_number, " ", e.ledger_account_number, e.cost_centre_code, " ",
           e.debit_credit, " ", std::to_string(e.amount.value())})));
    }
    return summary;
  }

  /// The counter of office 001's summary vouchers, which starts at 99.
  std::int64_t counter() { return records_of<VoucherCounterFile>().at(1).counter.value(); }

  Strings marked_days() {
    Strings months;
    for (const auto& month : records_of<DayRegisterFile>())
      months.emplace_back(month.days.trimmed());
    return months;
  }

  void expect_day_posted() {
    EXPECT_EQ(common_area.error_flag, "0");
    EXPECT_EQ(posted_copies(), bytes_of_all(DAY));
    EXPECT_EQ(posted_summary(), DAY_SUMMARY);
    EXPECT_EQ(counter(), 100);
  }

  void expect_failed_without_a_trace() {
    EXPECT_EQ(common_area.error_flag, "1");
    EXPECT_FALSE(common_area.message_text.is_blank());
    EXPECT_EQ(audit_log().back().program_name, "vorpt29a");
    EXPECT_EQ(common_area.process_date, "20240305");
    EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
    EXPECT_EQ(counter(), 99);
    EXPECT_THAT(marked_days(), IsEmpty());
    EXPECT_EQ(journal_entries(), bytes_of_all(DAY));
    common_area.message_text = "";
  }
};

struct Matrix {
  const char* no_posting;
  const char* part;
  bool copies;
  bool summary;
  const char* name;
};

void PrintTo(const Matrix& flags, std::ostream* out) {
  *out << flags.name;
}

class PostingMatrix : public FinalPosting, public testing::WithParamInterface<Matrix> {};

TEST_P(PostingMatrix, PostsItsPartAndAlwaysDrawsMarksAndDeletes) {
  record(DAY);
  common_area.error_flag = "1";
  post(GetParam().no_posting, GetParam().part);
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_EQ(posted_copies(), GetParam().copies ? bytes_of_all(DAY) : Strings{});
  EXPECT_EQ(posted_summary(), GetParam().summary ? DAY_SUMMARY : Strings{});
  EXPECT_EQ(counter(), 100);
  EXPECT_THAT(marked_days(), ElementsAre("    X"));
  EXPECT_FALSE(exists(JOURNAL));
}

INSTANTIATE_TEST_SUITE_P(Flags, PostingMatrix,
                         testing::Values(Matrix{"N", " ", false, false, "NothingPosted"},
                                         Matrix{"S", "R", false, true, "SummaryEntriesOnly"},
                                         Matrix{"S", "D", true, false, "EntryCopiesOnly"},
                                         Matrix{" ", "A", true, true, "CopiesAndSummary"}),
                         [](const auto& flags) { return std::string{flags.param.name}; });

TEST_F(FinalPosting, ASummaryEntryInheritsFromTheLastCopyOfItsOwnRun) {
  const auto summary_entry = [&](std::string_view part) {
    std::string inserted;
    const Interceptor watch{"DRALA02", [&](Call& call) {
                              if (call.text(1) == "00002") inserted = call.text(2);
                              call.forward();
                            }};
    record({{.office = " 1 ", .cost_centre = 12, .amount = 1'50}});
    post("S", part);
    return inserted;
  };
  const auto expected = [](std::string_view sector, std::string_view voucher,
                           std::string_view inherited) {
    using namespace std::string_view_literals;
    Text<404> entry = "0001000010001";
    entry.put(14, sector);
    entry.put(20, "20240304R");
    entry.put(29, voucher);
    entry.put(35, "1101");
    entry.put(65, "00121RESUMEN DEL DIA");
    entry.put(105, "\0\0\0\0\0\0\x15\x0C"sv);
    entry.put(121, "0012");
    entry.put(182, "\0\0\0\x04\x2F"sv);
    entry.put(187, inherited);
    entry.put(389, "\0\0\0\0\x7F\x00\x90\x73\x02\x5F"sv);
    entry.put(399, "1\x02\x02\x40\x30\x5F");
    return std::string{entry};
  };
  EXPECT_EQ(summary_entry(" "), expected("001002", "000100", "CARRIED"));
  EXPECT_EQ(summary_entry("R"), expected("", "000101", ""));
}

TEST_F(FinalPosting, InsertsEachEntryIntoItsOwnPeriodCreditFirst) {
  record({{.side = "1"}, {.voucher = 2, .side = "2"}});
  common_area.period_date = "20240331";
  Strings calls;
  const Interceptor watch{
      "DRALA02", [&](Call& call) {
        const auto& entry = call.at<JournalRecord>(2);
        calls.push_back(
            words_of(Text<30>::joined({call.text(1).substr(4), " ", common_area.process_date.day(),
                                       " ", common_area.period_date.day()})));
        if (call.text(1) == "00002") {
          calls.back().append(" ").append(entry.voucher_type).append(entry.debit_credit);
        }
        call.forward();
      }};
  post();
  const std::string close = "1 05 31";
  EXPECT_THAT(calls, ElementsAre(close, "2 04 04 C1", close, "2 04 04 C2", close, "2 04 04 R2",
                                 close, "2 04 04 R1", close));
}

TEST_F(FinalPosting, TakesEachEntryOutOfTheJournalAndRemovesItsFileAfterTheCommit) {
  record({{}});
  CallLog log{"TRANSAC", "GUMBR999", "VORPA11",  "DRALA01", "DRALA02", "DRALA06",
              "DRALA15", "GUMBA05",  "DRALA192", "GUMBA10", "EXIST"};
  post("S", "D");
  // The spool's files are tested first; the journal's module is closed before its first read. The
  // entry leaves the journal after its copy, and once the summary is printed a read from the start
  // finds the journal empty: only then does the close after the commit remove its file.
  EXPECT_THAT(
      log.take(),
      ElementsAreArray({"TRANSAC 1419", "cancel TRANSAC", "EXIST",      "EXIST",      "GUMBR999",
                        "VORPA11 1",    "GUMBR999",       "VORPA11 10", "GUMBR999",   "VORPA11 9",
                        "GUMBA05 5",    "DRALA02 1",      "DRALA02 2",  "GUMBR999",   "VORPA11 4",
                        "GUMBR999",     "VORPA11 6",      "DRALA06 5",  "DRALA06 3",  "DRALA01 5",
                        "GUMBR999",     "VORPA11 12",     "DRALA01 1",  "DRALA15 1",  "GUMBA10 1",
                        "DRALA06 1",    "DRALA02 1",      "GUMBA05 1",  "DRALA192 5", "DRALA192 2",
                        "TRANSAC 20",   "cancel TRANSAC", "GUMBR999",   "VORPA11 1"}));
}

TEST_F(FinalPosting, AnEmptyJournalIsDeletedAndAMissingOneIsLeftAlone) {
  JournalRecord none;
  FileModule<JournalWorkFile> journal{common_area, OPEN_MODE_NORMAL};
  ASSERT_EQ(journal.get_greater_or_equal(none), BTR_STATUS_END_OF_FILE);
  journal.close();
  CallLog log{"REMOVE", "GUMBR53"};

  post();
  EXPECT_THAT(log.take(), ElementsAre("REMOVE"));
  common_area.process_date = "20240306";
  post();
  EXPECT_THAT(log.take(), IsEmpty());
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_THAT(marked_days(), ElementsAre("    XX"));
}

TEST_F(FinalPosting, EveryGroupHasItsOwnVoucherAndOffice) {
  record({{.second_office = "001"},
          {.second_office = "001", .date = "20240305"},
          {.second_office = "002"},
          {.second_office = "002", .date = "20250102"},  // a year without a counter
          {.currency = "001", .second_office = "000"},
          {.currency = "002", .second_office = "009"}});
  post("S", "R");
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_THAT(posted_summary(), ElementsAre("000 001 001 20240304 R000100 1101 0000 1 100",
                                            "000 001 001 20240305 R000101 1101 0000 1 100",
                                            "000 001 020 20240304 R000007 1101 0000 1 100",
                                            "000 001 020 20250102 R000001 1101 0000 1 100",
                                            "001 001 000 20240304 R000001 1101 0000 1 100",
                                            "002 001 009 20240304 R000001 1101 0000 1 100"));
  EXPECT_THAT(headings(), ElementsAre("# SOLES AL 4/03/2024, CENTRO COMPROBANTE : R 000100",
                                      "# SOLES AL 5/03/2024, CENTRO COMPROBANTE : R 000101",
                                      "# SOLES AL 4/03/2024, NORTE COMPROBANTE : R 000007",
                                      "# SOLES AL 2/01/2025, NORTE", "# DOLARES AL 4/03/2024",
                                      "# 002 AL 4/03/2024, 009"));
}

TEST_F(FinalPosting, WhateverWouldLoseAnEntryFailsTheRun) {
  struct Fault {
    const char* module;
    Operation operation;
    Status status;
    int nth;
  };
  record(DAY);
  switch_notices_on(common_area);
  for (const Fault& fault : std::initializer_list<Fault>{
           {"TRANSAC", BTR_BEGIN_CONCURRENT_TRANSACTION, BTR_STATUS_IO_ERROR, 1},
           {"VORPA11", BTR_GET_GREATER_OR_EQUAL, BTR_STATUS_MODE_CLASH, 1},
           {"VORPA11", BTR_GET_NEXT, BTR_STATUS_FILE_NOT_OPEN, 5},
           {"VORPA11", BTR_GET_GREATER_OR_EQUAL, BTR_STATUS_END_OF_FILE, 1},  // an early end
           {"VORPA11", BTR_GET_NEXT, BTR_STATUS_END_OF_FILE, 3},
           {"VORPA11", BTR_GET_FIRST, BTR_STATUS_IO_ERROR, 1},  // the journal's end
           {"VORPA11", BTR_DELETE, BTR_STATUS_IO_ERROR, 6},
           {"DRALA02", BTR_INSERT, BTR_STATUS_MODE_CLASH, 2},     // a copy
           {"DRALA02", BTR_INSERT, BTR_STATUS_DUPLICATE_KEY, 1},  // a copy
           {"DRALA02", BTR_INSERT, BTR_STATUS_DUPLICATE_KEY, 4},  // a summary entry
           {"DRALA02", BTR_INSERT, BTR_STATUS_DISK_FULL, 14},     // the very last one
           {"DRALA06", BTR_GET_EQUAL, BTR_STATUS_FILE_NOT_OPEN, 2},
           {"DRALA06", BTR_UPDATE, BTR_STATUS_KEY_NOT_FOUND, 1},
           {"GUMBA05", BTR_GET_EQUAL, BTR_STATUS_IO_ERROR, 2},
           {"TRANSAC", BTR_END_TRANSACTION, BTR_STATUS_IO_ERROR, 1}}) {
    SCOPED_TRACE(testing::Message() << fault.module << ' ' << fault.operation << ' ' << fault.nth);
    {
      const Interceptor once = failing(fault.module, fault.operation, fault.status, fault.nth);
      post();
    }
    expect_failed_without_a_trace();
    EXPECT_THAT(notices(common_area), IsEmpty());
  }
  post();
  expect_day_posted();
}

/// A 9 after the third entry: the entries after it stay in the journal, and the run says what
/// stands posted. With a transaction that is nothing; without one, the three entries read, and the
/// rerun posts the other five.
TEST_F(FinalPosting, AReadThatEndsTooEarlySaysWhatStandsPosted) {
  record(DAY);
  const auto post_with_an_early_end = [&] {
    const Interceptor early_end = failing("VORPA11", BTR_GET_NEXT, BTR_STATUS_END_OF_FILE, 3);
    post();
    EXPECT_EQ(common_area.error_flag, "1");
  };
  post_with_an_early_end();
  EXPECT_EQ(common_area.message_text,
            "EL DIARIO DE TESORERIA NO SE LEYO HASTA SU FIN: NO SE CONTABILIZO NADA");
  EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
  EXPECT_EQ(journal_entries(), bytes_of_all(DAY));

  common_area.transaction_mode = "2";
  common_area.message_text = "";
  post_with_an_early_end();
  EXPECT_EQ(common_area.message_text,
            "EL DIARIO DE TESORERIA NO SE LEYO HASTA SU FIN: SE CONTABILIZO LO LEIDO, Y LO DEMAS "
            "QUEDA EN EL DIARIO");
  const Strings copied = posted_copies();
  EXPECT_EQ(copied.size(), 3U);
  EXPECT_THAT(copied + journal_entries(), UnorderedElementsAreArray(bytes_of_all(DAY)));

  common_area.message_text = "";
  post();
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_THAT(posted_copies(), UnorderedElementsAreArray(bytes_of_all(DAY)));
  EXPECT_FALSE(exists(JOURNAL));
}

/// A commit that answers failure may have been made. The journal, which the transaction emptied,
/// tells which; where it cannot, the journal is kept with what it holds. Either way a normal rerun
/// posts the day once. Each case starts from a copy of the same files, in a process of its own.
TEST_F(FinalPosting, ACommitThatAnswersFailureIsReadBackAndTheRerunPostsTheDayOnce) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    bool made;
    bool abort_fails;
    const char* message;
  };
  record(DAY);
  const fs::path drive = path_of(R"(D:\KELD)").parent_path();
  const fs::path copy = fs::current_path() / "commit";
  for (const Case& commit :
       {Case{"made", true, false, ""},
        Case{"not made", false, false,
             "NO SE PUDO CONFIRMAR LA TRANSACCION: NO SE CONTABILIZO NADA"},
        Case{"made, and its abort fails", true, true,
             "NO SE PUDO CONFIRMAR LA TRANSACCION, Y NO SE SABE SI SE CONTABILIZO: SE CONSERVA EL "
             "DIARIO, CON LO QUE NO SE CONTABILIZO"}}) {
    SCOPED_TRACE(commit.what);
    fs::remove_all(copy);
    fs::copy(drive, copy, fs::copy_options::recursive);
    const int wrong = as_other_station([&] {
      rt_map_drive('D', copy.c_str());
      {
        const Interceptor lying{
            "TRANSAC", [&](Call& call) {
              const Operation operation = operation_of(call.at<OperationCode>(1));
              const bool commits = operation == BTR_END_TRANSACTION;
              if (commits && commit.made) call.forward();
              if (commits || (operation == BTR_ABORT_TRANSACTION && commit.abort_fails)) {
                call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
              } else if (!commits) {
                call.forward();
              }
            }};
        post();
      }
      EXPECT_EQ(common_area.error_flag, *commit.message == '\0' ? "0" : "1");
      EXPECT_EQ(common_area.message_text, commit.message);
      EXPECT_EQ(posted_copies(), commit.made ? bytes_of_all(DAY) : Strings{});
      EXPECT_THAT(marked_days(), commit.made ? Strings{"    X"} : Strings{});
      EXPECT_EQ(journal_entries(), commit.made ? Strings{} : bytes_of_all(DAY));
      EXPECT_EQ(exists(JOURNAL), !commit.made || commit.abort_fails);

      common_area.message_text = "";
      post();
      expect_day_posted();
      EXPECT_FALSE(exists(JOURNAL));
      std::fflush(nullptr);
      return HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(FinalPosting, AnErrorFlagRaisedByTheSuiteAbortsTheRun) {
  record(DAY);
  {
    const Interceptor closed_period{"DRALA02", [](Call& call) {
                                      call.forward();
                                      call.at<CommonArea>(0).error_flag = ERROR_FLAG_SET;
                                      call.at<CommonArea>(0).message_text = "PERIODO CERRADO";
                                    }};
    post();
  }
  expect_failed_without_a_trace();
}

/// A rerun never meets an entry that it posted before, since the posting took it out of the
/// journal: a duplicate is no proof of anything.
TEST_F(FinalPosting, ADuplicateFailsTheRunEvenWhereTheVerySameEntryIsPosted) {
  store<AccountingJournalFile>({Entry{.amount = 1'00}.record()});
  const Interceptor unique_keys = failing("DRALA02", BTR_INSERT, BTR_STATUS_DUPLICATE_KEY);
  record({{.amount = 1'00}});
  post("S", "D");
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_EQ(common_area.message_text, "NO SE PUDO GRABAR UN MOVIMIENTO EN CONTABILIDAD");
  EXPECT_EQ(journal_entries(), bytes_of_all({{.amount = 1'00}}));
}

TEST_F(FinalPosting, ASumTooLargeForAnEntryFailsTheRun) {
  record({{.amount = 9'999'999'999'999'99}, {.amount = 2}});
  post();
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_THAT(posted_summary(), IsEmpty());
}

/// Blanks would be posted as a debit of 2,020,202,020,202.02, and FF as nothing at all.
TEST_F(FinalPosting, AnAmountThatIsNotANumberFailsTheRunBeforeItsVoucherIsPosted) {
  using namespace std::string_view_literals;
  for (const std::string_view bytes : {"        "sv, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    std::filesystem::remove(path_of(JOURNAL));
    std::vector<Entry> day = DAY;
    day[3].amount_bytes = bytes;  // read after the copies and summary of account 1101
    record(day);
    post();
    EXPECT_EQ(common_area.error_flag, "1");
    EXPECT_EQ(
        common_area.message_text,
        "EL IMPORTE DE UN MOVIMIENTO DEL COMPROBANTE C 000006 DEL 04/03/2024 (CUENTA 2102) NO "
        "ES UN NUMERO");
    EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
    EXPECT_EQ(counter(), 99);
    EXPECT_THAT(marked_days(), IsEmpty());
    EXPECT_EQ(journal_entries(), bytes_of_all(day));
    common_area.error_flag = "0";
    common_area.message_text = "";
  }
}

TEST_F(FinalPosting, WithoutSummaryEntriesAFailedDrawIsRetriedAtTheNextLine) {
  record(DAY);
  const Interceptor fault = failing("DRALA06", BTR_UPDATE, BTR_STATUS_IO_ERROR, 1);
  post("S", "D");
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_EQ(headings().front(), "# SOLES AL 4/03/2024, CENTRO");
  EXPECT_EQ(counter(), 100);
}

TEST_F(FinalPosting, WithoutTransactionsAFailedRunStopsAndKeepsWhatItPosted) {
  post("N");  // a transaction of an earlier run is no concern of the next
  common_area.process_date = "20240306";
  common_area.transaction_mode = "2";
  record(DAY);
  CallLog log{"TRANSAC"};
  const Interceptor fault = failing("DRALA02", BTR_INSERT, BTR_STATUS_IO_ERROR, 4);
  post();
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_THAT(log.take(), IsEmpty());
  EXPECT_THAT(posted_copies(), UnorderedElementsAreArray(bytes_of_all({DAY[0], DAY[2], DAY[4]})));
  EXPECT_THAT(posted_summary(), IsEmpty());
  EXPECT_THAT(outline(), ElementsAre(testing::_, "1,334.50 1101-001 CAJA 40.00"));
  EXPECT_THAT(marked_days(), ElementsAre("    X"));
  // The entries copied left the journal; those not yet read wait for the next run.
  EXPECT_THAT(journal_entries(),
              UnorderedElementsAreArray(bytes_of_all({DAY[1], DAY[3], DAY[5], DAY[6], DAY[7]})));
}

/// A failed run whose abort fails too leaves its transaction open, and a later commit of the
/// process makes what it wrote stand: the copies made are out of the journal, which keeps the rest
/// for the next run, and the account line it was summing has no summary entries.
TEST_F(FinalPosting, AFailedRunWhoseAbortFailsLeavesEachEntryPostedOrInTheJournal) {
  record(DAY);
  {
    const Interceptor fault = failing("DRALA02", BTR_INSERT, BTR_STATUS_IO_ERROR, 4);
    const Interceptor failed_abort{
        "TRANSAC", [](Call& call) {
          if (operation_of(call.at<OperationCode>(1)) == BTR_ABORT_TRANSACTION) {
            call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
          } else {
            call.forward();
          }
        }};
    post();
  }
  EXPECT_EQ(common_area.error_flag, "1");
  NamedProgram transac{"TRANSAC"};
  OperationCode commit = BTR_END_TRANSACTION;
  StatusCode status;
  transac(common_area, commit, status, KeyNumber{}, OpenModeCode{});
  transac.cancel();
  ASSERT_EQ(status.value(), BTR_STATUS_SUCCESS);

  EXPECT_THAT(posted_copies(), UnorderedElementsAreArray(bytes_of_all({DAY[0], DAY[2], DAY[4]})));
  EXPECT_THAT(posted_summary(), IsEmpty());
  EXPECT_THAT(marked_days(), IsEmpty());
  EXPECT_THAT(journal_entries(),
              UnorderedElementsAreArray(bytes_of_all({DAY[1], DAY[3], DAY[5], DAY[6], DAY[7]})));
}

TEST_F(FinalPosting, MarksEachProperDayOnceAndAnnouncesIt) {
  switch_notices_on(common_area);
  for (const char* date :
       {"20240305", "20240305", "20240331", "20240400", "20240432", "202404 1"}) {
    common_area.process_date = date;
    post();
  }
  const auto months = records_of<DayRegisterFile>();
  ASSERT_EQ(months.size(), 1U);
  using namespace std::string_view_literals;
  EXPECT_EQ(text_of(months[0]), text_with({{1, "0001202403VORPT29"},
                                           {35, "X"},
                                           {61, "X"},
                                           {62, "\0\0\0\x04\x2F\0\0\0\0\x7F\x00\x90\x73\x02\x5F"sv},
                                           {77, "1\x02\x02\x40\x33\x1F"}}));
  const auto sent = notices(common_area);
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(heading_of(sent[0]), "DRALA192 00 VORPT29");
  EXPECT_EQ(heading_of(sent[1]), "DRALA192 01 VORPT29");
  EXPECT_EQ(sent[1].notice_record_image, text_of(months[0]));
}

TEST_F(FinalPosting, AFailedDayRegisterIsReportedAndCostsOnlyTheMarkAndItsNotice) {
  switch_notices_on(common_area);
  const auto round = [&](Operation operation, Status status) {
    record(DAY);
    {
      const Interceptor fault = failing("DRALA192", operation, status);
      post();
    }
    EXPECT_EQ(common_area.error_flag, "0");
    EXPECT_FALSE(exists(JOURNAL));
    EXPECT_THAT(notices(common_area), IsEmpty());
    return take_reports();
  };
  EXPECT_THAT(round(BTR_INSERT, BTR_STATUS_IO_ERROR), ElementsAre("DRALA192 2 2"));
  expect_day_posted();
  EXPECT_THAT(marked_days(), IsEmpty());

  auto month = blank<DayRegisterRecord>();
  month.company_code = "0001";
  month.year_and_month = 202403;
  month.program_name = "VORPT29";
  month.days.put(4, "X");
  store<DayRegisterFile>({month});
  EXPECT_THAT(round(BTR_UPDATE, BTR_STATUS_DUPLICATE_KEY), ElementsAre("DRALA192 3 5"));
  EXPECT_THAT(round(BTR_GET_EQUAL, BTR_STATUS_IO_ERROR), ElementsAre("DRALA192 5 2"));
  EXPECT_THAT(marked_days(), ElementsAre("   X"));
}

// TRANSAC answers in the run's status item too, so that the audit log receives the commit's status
// and not that of the day register before it; without transactions it receives the register's.
TEST_F(FinalPosting, TheAuditLogReceivesTheStatusOfTheRunsLastCall) {
  std::string status;
  const Interceptor audit_log{"Jupsa04", [&](Call& call) { status = call.text(4); }};
  for (const auto& [transaction_mode, expected] : {std::pair{"0", "0000000"}, {"2", "0000002"}}) {
    common_area.transaction_mode = transaction_mode;
    record(DAY);
    {
      const Interceptor fault = failing("DRALA192", BTR_GET_EQUAL, BTR_STATUS_IO_ERROR);
      post();
    }
    EXPECT_EQ(common_area.error_flag, "0");
    EXPECT_THAT(take_reports(), ElementsAre("DRALA192 5 2"));
    EXPECT_EQ(status, expected) << "transaction mode " << transaction_mode;
  }
}

/// A caller that left the journal's module open, as the cash desk does after its inserts, would
/// have the run read through that open and not through an exclusive one of its own: another
/// station's insert would then go through, behind the reading, and be deleted unposted.
TEST_F(FinalPosting, NoOtherStationWritesToTheJournalDuringTheRun) {
  record({DAY.begin(), DAY.end() - 1});
  FileModule<JournalWorkFile> cash_desk{common_area, OPEN_MODE_NORMAL};
  JournalRecord last = DAY.back().record();
  ASSERT_EQ(cash_desk.insert(last), BTR_STATUS_SUCCESS);

  const JournalRecord behind_the_reading = Entry{.account = "1000"}.record();
  int inserted = -1;
  const Interceptor first_copy{
      "DRALA02", [&](Call& call) {
        if (inserted < 0 && call.text(1) == "00002") {
          inserted = as_other_station([&] {
            JournalRecord entry = behind_the_reading;
            FileModule<JournalWorkFile> other{common_area, OPEN_MODE_NORMAL};
            return other.insert(entry);
          });
        }
        call.forward();
      }};
  post();
  EXPECT_EQ(inserted, BTR_STATUS_MODE_CLASH);
  expect_day_posted();
  EXPECT_FALSE(exists(JOURNAL));
}

/// Once the emptied journal is removed, another station's next insert makes a new one, which holds
/// nothing of the day: the run ends well, and the next final run posts that entry alone.
TEST_F(FinalPosting, ANewJournalThatAnotherStationMakesAfterTheRemovalWaitsForTheNextRun) {
  record(DAY);
  const Entry later{.date = "20240306"};
  int inserted = -1;
  {
    const Interceptor removal{
        "REMOVE", [&](Call& call) {
          call.forward();
          inserted = as_other_station([&] {
            common_area.station_number = 8;
            JournalRecord entry = later.record();
            FileModule<JournalWorkFile> cash_desk{common_area, OPEN_MODE_NORMAL};
            return cash_desk.insert(entry);
          });
        }};
    post();
  }
  EXPECT_EQ(inserted, BTR_STATUS_SUCCESS);
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_TRUE(common_area.message_text.is_blank());
  expect_day_posted();
  EXPECT_EQ(journal_entries(), bytes_of_all({later}));

  common_area.process_date = "20240306";
  post();
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_THAT(posted_copies(),
              UnorderedElementsAreArray(bytes_of_all(DAY) + bytes_of_all({later})));
  EXPECT_FALSE(exists(JOURNAL));
}

/// A station that opens the journal in the moment between the module's close and its removal of
/// the file, and keeps it open as the cash desk does, makes the removal fail: its entry stays.
TEST_F(FinalPosting, AStationThatHoldsTheJournalAtItsRemovalKeepsItsEntryForTheNextRun) {
  record(DAY);
  const Entry later{.date = "20240306"};
  int inserted[2];
  int removed[2];
  ASSERT_EQ(pipe(inserted) + pipe(removed), 0);
  char signal = 0;
  std::function<int()> cash_desk;
  int shown = 0;
  {
    const Interceptor message{"GUMBR53", [&](Call& call) {
                                call.forward();
                                ++shown;
                              }};
    const Interceptor removal{
        "REMOVE", [&](Call& call) {
          cash_desk = start_other_station([&] {
            common_area.station_number = 8;
            JournalRecord entry = later.record();
            FileModule<JournalWorkFile> journal{common_area, OPEN_MODE_NORMAL};
            const Status status = journal.insert(entry);
            const bool in_step =
                write(inserted[1], &signal, 1) == 1 && read(removed[0], &signal, 1) == 1;
            return in_step ? status : -1;
          });
          ASSERT_EQ(read(inserted[0], &signal, 1), 1);
          call.forward();
          ASSERT_EQ(write(removed[1], &signal, 1), 1);
        }};
    post();
  }
  EXPECT_EQ(cash_desk(), BTR_STATUS_SUCCESS);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(common_area.error_flag, "0");
  expect_day_posted();
  EXPECT_EQ(journal_entries(), bytes_of_all({later}));

  common_area.process_date = "20240306";
  post();
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_THAT(posted_copies(),
              UnorderedElementsAreArray(bytes_of_all(DAY) + bytes_of_all({later})));
  EXPECT_FALSE(exists(JOURNAL));
}

/// How the removal of the emptied journal goes, and what the existence test then says of a file
/// that is not there.
enum class Removal {
  DONE,
  REFUSED,
  DONE_BUT_ANSWERED_FAILURE,
  DONE_WHILE_EXIST_SAYS_35,  ///< A suite whose EXIST has its own code for a missing file.
  REFUSED_WHILE_EXIST_FAILS,
};

struct Deletion {
  Removal removal;
  const char* name;
  bool journal_left;
  int messages_shown;
};

void PrintTo(const Deletion& deletion, std::ostream* out) {
  *out << deletion.name;
}

class JournalDeletion : public FinalPosting, public testing::WithParamInterface<Deletion> {};

/// The posted entries left the journal with the commit, so whatever becomes of its file is no
/// concern of the day: a file left holds nothing, and the next final run posts only what comes
/// into it later. The module shows its own message where the file stays.
TEST_P(JournalDeletion, WhateverBecomesOfTheEmptiedFileNothingIsPostedTwice) {
  const Deletion& deletion = GetParam();
  record(DAY);
  int shown = 0;
  {
    const Interceptor message{"GUMBR53", [&](Call& call) {
                                call.forward();
                                ++shown;
                              }};
    const bool refused = deletion.removal == Removal::REFUSED ||
                         deletion.removal == Removal::REFUSED_WHILE_EXIST_FAILS;
    const Interceptor remove{"REMOVE", [&](Call& call) {
                               if (!refused) call.forward();
                               if (deletion.removal != Removal::DONE &&
                                   deletion.removal != Removal::DONE_WHILE_EXIST_SAYS_35) {
                                 call.at<CallResult>(1) = "99";
                               }
                             }};
    const Interceptor exist{"EXIST", [&](Call& call) {
                              call.forward();
                              if (call.at<CallResult>(1) == "00") return;
                              if (deletion.removal == Removal::DONE_WHILE_EXIST_SAYS_35) {
                                call.at<CallResult>(1) = "35";
                              } else if (deletion.removal == Removal::REFUSED_WHILE_EXIST_FAILS) {
                                call.at<CallResult>(1) = "99";
                              }
                            }};
    post();
  }

  EXPECT_EQ(shown, deletion.messages_shown);
  EXPECT_EQ(common_area.message_number, shown != 0 ? MESSAGE_FILE_NOT_REMOVED : "");
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_TRUE(common_area.message_text.is_blank());
  expect_day_posted();
  EXPECT_THAT(marked_days(), ElementsAre("    X"));
  EXPECT_EQ(exists(JOURNAL), deletion.journal_left);
  EXPECT_THAT(journal_entries(), IsEmpty());

  const Entry later{.date = "20240306"};
  record({later});
  common_area.process_date = "20240306";
  post();
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_THAT(posted_copies(),
              UnorderedElementsAreArray(bytes_of_all(DAY) + bytes_of_all({later})));
  EXPECT_FALSE(exists(JOURNAL));
}

INSTANTIATE_TEST_SUITE_P(
    Removals, JournalDeletion,
    testing::Values(
        Deletion{Removal::DONE, "Done", false, 0}, Deletion{Removal::REFUSED, "Refused", true, 1},
        Deletion{Removal::DONE_BUT_ANSWERED_FAILURE, "DoneButAnsweredFailure", false, 0},
        Deletion{Removal::DONE_WHILE_EXIST_SAYS_35, "DoneWhileExistSays35", false, 0},
        Deletion{Removal::REFUSED_WHILE_EXIST_FAILS, "RefusedWhileExistFails", true, 1}),
    [](const auto& deletion) { return std::string{deletion.param.name}; });

/// The check for entries below the start and the first read must agree that there is a journal.
TEST_F(FinalPosting, AJournalThatOneReadFindsAndTheOtherDoesNotIsAFailedRead) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    Operation without_file;
  };
  const std::vector<Case> cases{{"gone at the reading", DAY, BTR_GET_GREATER_OR_EQUAL},
                                {"empty and gone at the reading", {}, BTR_GET_GREATER_OR_EQUAL},
                                {"there only at the reading", DAY, BTR_GET_LESS}};
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.what);
    std::filesystem::remove(path_of(JOURNAL));
    JournalRecord none;
    FileModule<JournalWorkFile> journal{common_area, OPEN_MODE_NORMAL};
    ASSERT_EQ(journal.get_greater_or_equal(none), BTR_STATUS_END_OF_FILE);
    journal.close();
    record(fault.entries);
    {
      const Interceptor no_file =
          failing("VORPA11", fault.without_file, BTR_STATUS_FILE_NOT_OPEN, 1);
      post();
    }
    EXPECT_EQ(common_area.error_flag, "1");
    EXPECT_EQ(common_area.message_text, "NO SE PUDO LEER EL DIARIO DE TESORERIA");
    EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
    EXPECT_EQ(counter(), 99);
    EXPECT_THAT(marked_days(), IsEmpty());
    EXPECT_TRUE(exists(JOURNAL));
    EXPECT_EQ(journal_entries(), bytes_of_all(fault.entries));
    common_area.message_text = "";
  }
}

/// The reading starts at company "0000", and by operator at the zeros that follow it, which sort
/// above every packed operator number.
TEST_F(FinalPosting, AnEntryThatTheReadingCannotReachKeepsTheJournalWhole) {
  struct Case {
    const char* key_break;
    std::string_view company;
    bool reachable;
  };
  for (const Case& unusual :
       {Case{"N", "    ", false}, Case{"N", "000 ", false}, Case{"S", "0000", false},
        Case{" ", "0000", false}, Case{"N", "0000", true}, Case{" ", "0001", true}}) {
    SCOPED_TRACE(testing::Message() << '"' << unusual.key_break << "\" " << unusual.company);
    const std::vector<Entry> entries = {DAY[0], DAY[1], {.company = unusual.company}};
    const std::size_t copies_before = posted_copies().size();
    std::filesystem::remove(path_of(JOURNAL));
    record(entries);
    post("S", " ", unusual.key_break);
    if (unusual.reachable) {
      EXPECT_EQ(common_area.error_flag, "0");
      EXPECT_EQ(posted_copies().size(), copies_before + entries.size());
      EXPECT_FALSE(exists(JOURNAL));
    } else {
      EXPECT_EQ(common_area.error_flag, "1");
      EXPECT_EQ(common_area.message_text,
                "HAY MOVIMIENTOS DEL DIARIO QUE EL PROCESO NO PUEDE LEER (EMPRESA EN BLANCO O "
                "0000): NO SE CONTABILIZO NADA");
      EXPECT_THAT(journal_entries(), UnorderedElementsAreArray(bytes_of_all(entries)));
      EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
      EXPECT_EQ(counter(), 99);
      EXPECT_THAT(marked_days(), IsEmpty());
    }
    common_area.message_text = "";
  }
}

/// Where the check for such an entry answers the end wrongly, the entries that the reading reaches
/// are read, but the journal is not empty after them: nothing is posted, and the file stays.
TEST_F(FinalPosting, AnUnreachableEntryThatTheCheckMissesStillKeepsTheJournalWhole) {
  const std::vector<Entry> entries = {DAY[0], DAY[1], {.company = "    "}};
  record(entries);
  {
    const Interceptor wrong_end = failing("VORPA11", BTR_GET_LESS, BTR_STATUS_END_OF_FILE, 1);
    post();
  }
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_THAT(journal_entries(), UnorderedElementsAreArray(bytes_of_all(entries)));
  EXPECT_THAT(records_of<AccountingJournalFile>(), IsEmpty());
  EXPECT_EQ(counter(), 99);
  EXPECT_THAT(marked_days(), IsEmpty());
}

/// Every round starts from a copy of the same files, in a process of its own.
TEST_F(FinalPosting, WhicheverRecordManagerCallFailsTheDayIsPostedWholeOrNotAtAll) {
  namespace fs = std::filesystem;
  enum Round { POSTED = 10, FAILED, NO_CALL_LEFT, WRONG };
  record(DAY);
  switch_notices_on(common_area);

  const auto round = [&](int failing_call) {
    int calls = 0;
    {
      const RecordManagerFaults faults{[&](const RecordManagerCall&) {
        return ++calls == failing_call ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      post();
    }
    const bool failed = common_area.error_flag == "1";
    if (failed) {
      expect_failed_without_a_trace();
    } else {
      expect_day_posted();
      EXPECT_FALSE(exists(JOURNAL));
    }
    std::fflush(nullptr);
    if (HasFailure()) return WRONG;
    return calls < failing_call ? NO_CALL_LEFT : failed ? FAILED : POSTED;
  };

  const fs::path drive = path_of(R"(D:\KELD)").parent_path();
  const ScratchFolder scratch;
  const fs::path copy = scratch.path() / "round";
  int failures = 0;
  for (int call = 1, result = 0; result != NO_CALL_LEFT; ++call) {
    fs::remove_all(copy);
    fs::copy(drive, copy, fs::copy_options::recursive);
    result = as_other_station([&] {
      rt_map_drive('D', copy.c_str());
      return round(call);
    });
    ASSERT_THAT(result, testing::AnyOf(POSTED, FAILED, NO_CALL_LEFT)) << "at call " << call;
    failures += result == FAILED;
  }
  // Reads, inserts, counter calls, begin and commit, the removals of the entries from the journal,
  // and the read that finds it empty.
  EXPECT_GE(failures, 9 + 14 + 4 + 2 + 8 + 1);
}

/// Every kill starts from a copy of the same files. What a kill leaves is read in a process of its
/// own, as the next run would find it; then another station does its ordinary next step, and the
/// station runs again.
TEST_F(FinalPosting, AKilledRunFollowedByAnotherStationAndARerunPostsTheDayOnce) {
  enum Left { NOTHING = 10, POSTED, WRONG };
  enum class NextStep { INSERT, FINAL_RUN };
  record(DAY);
  const Entry later{.date = "20240306"};  // a date group of its own, voucher R000101
  const Strings later_summary{"000 001 001 20240306 R000101 1101 0000 1 100"};

  const auto what_is_left = [&] {
    const bool posted = !records_of<AccountingJournalFile>().empty();
    if (posted) {
      EXPECT_EQ(posted_copies(), bytes_of_all(DAY));
      EXPECT_EQ(posted_summary(), DAY_SUMMARY);
      EXPECT_EQ(counter(), 100);
      EXPECT_THAT(marked_days(), ElementsAre("    X"));
      EXPECT_THAT(journal_entries(), IsEmpty());
    } else {
      EXPECT_EQ(counter(), 99);
      EXPECT_THAT(marked_days(), IsEmpty());
      EXPECT_EQ(journal_entries(), bytes_of_all(DAY));
    }
    return HasFailure() ? WRONG : posted ? POSTED : NOTHING;
  };
  /// Station 8 reads what the kill left, and then does its step.
  const auto station_8 = [&](NextStep step) {
    const Left left = what_is_left();
    common_area.station_number = 8;
    if (step == NextStep::INSERT) {
      record({later});
    } else {
      post();
      EXPECT_EQ(common_area.error_flag, "0");
    }
    std::fflush(nullptr);
    return HasFailure() ? WRONG : left;
  };
  const auto rerun = [&](NextStep step) {
    post();
    const bool inserted = step == NextStep::INSERT;
    EXPECT_EQ(common_area.error_flag, "0");
    EXPECT_THAT(posted_copies(),
                UnorderedElementsAreArray(bytes_of_all(DAY) +
                                          (inserted ? bytes_of_all({later}) : Strings{})));
    EXPECT_THAT(posted_summary(),
                UnorderedElementsAreArray(DAY_SUMMARY + (inserted ? later_summary : Strings{})));
    EXPECT_EQ(counter(), inserted ? 101 : 100);
    EXPECT_THAT(marked_days(), ElementsAre("    X"));
    EXPECT_FALSE(exists(JOURNAL));
    std::fflush(nullptr);
    return HasFailure() ? 1 : 0;
  };

  namespace fs = std::filesystem;
  const fs::path drive = path_of(R"(D:\KELD)").parent_path();
  const fs::path day_recorded = fs::current_path() / "day_recorded";
  fs::copy(drive, day_recorded, fs::copy_options::recursive);
  for (const NextStep step : {NextStep::INSERT, NextStep::FINAL_RUN}) {
    SCOPED_TRACE(step == NextStep::INSERT ? "another station's insert" : "another final run");
    fs::remove_all(drive);
    fs::copy(day_recorded, drive, fs::copy_options::recursive);
    std::map<int, int> kills;
    const int kill_points = walk_kill_points([&](int n) {
      const int left = as_other_station([&] { return station_8(step); });
      EXPECT_THAT(left, testing::AnyOf(NOTHING, POSTED)) << "killed at " << n;
      ++kills[left];
      EXPECT_EQ(as_other_station([&] { return rerun(step); }), 0) << "killed at " << n;
    });
    EXPECT_GT(kill_points, 100);
    // After the commit: the journal's close and the removal of its emptied file.
    EXPECT_EQ(kills[POSTED], 2);
    EXPECT_EQ(kills[NOTHING], kill_points - 2);
  }
}

/// Without transactions each entry leaves the journal once its copy is made, so a kill and a
/// normal rerun post every entry once, but for the one whose copy the kill came after: it stays in
/// the journal, and the rerun copies it again.
TEST_F(FinalPosting, WithoutTransactionsAKilledRunAndItsRerunCopyEachEntryOnceButOne) {
  common_area.transaction_mode = "2";
  record(DAY);

  std::map<int, int> copied_twice;
  const auto rerun = [&] {
    post();
    EXPECT_EQ(common_area.error_flag, "0");
    EXPECT_FALSE(exists(JOURNAL));
    Strings copies = posted_copies();
    const std::size_t twice = copies.size() - DAY.size();
    std::ranges::sort(copies);
    copies.erase(std::unique(copies.begin(), copies.end()), copies.end());
    EXPECT_THAT(copies, UnorderedElementsAreArray(bytes_of_all(DAY)));
    std::fflush(nullptr);
    return HasFailure() ? 9 : static_cast<int>(twice);
  };
  const int kill_points = walk_kill_points([&](int n) {
    const int twice = as_other_station(rerun);
    EXPECT_THAT(twice, testing::AnyOf(0, 1)) << "killed at " << n;
    ++copied_twice[twice];
  });
  EXPECT_GT(kill_points, 100);
  EXPECT_EQ(copied_twice[1], 8);  // at the removal of each of the eight entries from the journal
}

}  // namespace
}  // namespace treasury::test
