// Checks on the fixed form, from both printers: to a print service, and into the queue.
#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "records/print_queue_record.h"
#include "tests/checks/check_test.h"
#include "tests/support/keyed_records.h"
#include "tests/support/kill_points.h"
#include "tests/support/notices.h"

namespace treasury::test {
namespace {

using testing::HasSubstr;

class FixedCheck : public CheckTest {
 protected:
  FixedCheck() { check.check_amount = 7'654'321'09; }

  static Strings form(std::string_view payee = "ANA TORRES") {
    Strings lines(18);
    lines[0] = line_of({{74, "7,654,321.09"}});
    lines[3] = "0000000077" + std::string{payee};
    lines[5] = line_of({{36, "SIETE MILLONES SEISCIENTOS CINCUENTA Y CUATRO MIL TRES"}});
    lines[7] = line_of({{25, "CIENTOS VEINTIUNO CON 09/100"}});
    return lines;
  }
};

TEST_F(FixedCheck, GoesToTheSelectedPrintService) {
  Strings job = form();
  job.emplace_back("<end>");

  print_check();
  ASSERT_EQ(sent.size(), 19U);
  auto expected = Text<751>::joined({Text<200>{"Impresi\xF3n de Cheques"}, Text<300>{},
                                     "0000850000", Text<152>{}, "00??  ", std::string(83, '?')});
  EXPECT_EQ(Text<751>{text_of(sent[1].request)}, expected);
  expected.put(501, "98");
  EXPECT_EQ(Text<751>{text_of(sent[18].request)}, expected);
  EXPECT_EQ(sent[0].service, "Impresoras");
  EXPECT_EQ(sent[0].printer_width, "0132");
  EXPECT_EQ(take_printed(), job);
  EXPECT_EQ(marks(), "S");

  common_area.exchange_text = "keldimpresiones";
  print_loan_check();
  EXPECT_THAT(sent, testing::Each(testing::Field(&Sent::service, "Impresoras-No-Api")));
  EXPECT_EQ(take_printed(), job);
  EXPECT_EQ(Text<751>{text_of(request)}, expected);
}

TEST_F(FixedCheck, ReplacesAMissingModelAndMakesItsCallsInOrder) {
  check.movement_date = "20241305";  // the form has no month
  CallLog log{"VORPA01", "VORPA02", "VORPA03", "EXIST",  "WIMOA267",
              "GUMBR17", "GUMBA17", "TRANSAC", "Jupsa04"};
  print_check();
  EXPECT_EQ(take_printed().size(), 19U);
  EXPECT_EQ(log.take(),
            (Strings{"VORPA02 5", "EXIST", "GUMBR17", "cancel GUMBR17", "GUMBA17 5", "TRANSAC 1419",
                     "cancel TRANSAC", "VORPA03 9", "VORPA01 1", "VORPA03 1", "GUMBA17 1",
                     "TRANSAC 20", "cancel TRANSAC", "Jupsa04 2"}));

  print_check();
  EXPECT_THAT(log.take(), testing::Not(testing::Contains("GUMBA17 5")));
  check.company_code = "0002";
  print_check();
  EXPECT_THAT(log.take(), testing::Contains("GUMBA17 5"));
}

class QueuedCheck : public FixedCheck {
 protected:
  static constexpr const char* QUEUE = R"(D:\KELD\COLA.DAT)";
  static constexpr std::string_view NOT_QUEUED =
      "No se pudo guardar el cheque en la cola de impresi\xF3n";

  QueuedCheck() {
    common_area.exchange_text = "GUARDAR EN COLA";
    common_area.print_user_number = "USER0042";
    common_area.integration_date = "      Q1";
    common_area.print_queue_number = "999999912345678901";
    common_area.print_queue_path = QUEUE;
    EXPECT_EQ(suite_create_print_queue(&common_area), 0);
    // With the module open, no catalogue look-up disturbs the counter.
    BankAccountRecord any;
    FileModule<BankAccountFile>{common_area}.get_equal(any);
  }

  std::vector<PrintQueueRecord> queued() {
    return records_at<PrintQueueRecord>(common_area, QUEUE);
  }

  /// The whole queue, record by record.
  std::vector<Text<204>> queue() {
    std::vector<Text<204>> records;
    for (const PrintQueueRecord& record : queued()) records.emplace_back(text_of(record));
    return records;
  }

  /// The line `number` of the form (from 1), as the queue holds it.
  static Text<204> queued_line(std::size_t sequence, std::size_t number,
                               const Strings& lines = form()) {
    return Text<204>::joined({"USER004282", Digits<4>{sequence % 10'000}, number == 1 ? "99" : "01",
                              Text<180>{lines[number - 1]}, "Q1\x12\x34\x56\x78\x90\x1F"});
  }

  /// A line of another check of the same user.
  static Text<204> other_line(std::size_t sequence) {
    return Text<204>::joined({"USER004282", Digits<4>{sequence}, "01", Text<180>{"OTRO"}});
  }

  /// The queue anew, empty, its numbers unique or not.
  void make_queue(Uniqueness numbers) {
    std::string path{QUEUE};
    const CreateSpecification specification{{{numbers, {{1, PrintQueueRecord::KEY_LENGTH}}}}};
    ASSERT_EQ(create_keyed_file(common_area, path, specification, sizeof(PrintQueueRecord), 1024,
                                CREATE_REPLACING),
              BTR_STATUS_SUCCESS);
  }

  /// Puts lines into the queue as another program would.
  void put_in_queue(const std::vector<Text<204>>& lines) {
    std::string path{QUEUE};
    PrintQueueRecord record;
    KeyedFile file;
    ASSERT_EQ(file.open(common_area, path, OPEN_MODE_NORMAL, bytes_of(record), sizeof record),
              BTR_STATUS_SUCCESS);
    for (const Text<204>& line : lines) {
      record = from_text<PrintQueueRecord>(line);
      ASSERT_EQ(file.request(common_area, BTR_INSERT, record), BTR_STATUS_SUCCESS);
    }
    file.close(common_area, path, bytes_of(record));
  }

  /// How many lines of the check the queue holds, which must be its first ones under consecutive
  /// numbers. Nothing else may be there.
  std::size_t head_of_check_queued() {
    const std::vector<PrintQueueRecord> records = queued();
    if (records.empty()) return 0;
    const std::size_t first = records.front().queue_sequence.value();
    std::vector<Text<204>> head;
    for (std::size_t line = 1; line <= std::min<std::size_t>(records.size(), 18); ++line) {
      head.push_back(queued_line(first + line - 1, line));
    }
    EXPECT_EQ(queue(), head);
    return records.size();
  }
};

TEST_F(QueuedCheck, IsStoredWholeAndNotMarked) {
  common_area.caller_operation = "770100";
  CallLog log{"VORPA01", "VORPA03", "GUMBA17", "TRANSAC", "Jupsa04"};
  print_check();
  // The lines commit together, at the end of the run as the mark of a printed check does.
  EXPECT_EQ(log.take(),
            (Strings{"Jupsa04 2", "GUMBA17 5", "TRANSAC 1419", "cancel TRANSAC", "VORPA01 1",
                     "VORPA03 1", "GUMBA17 1", "TRANSAC 20", "cancel TRANSAC", "Jupsa04 2"}));
  common_area.error_flag = "1";
  print_loan_check();
  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(common_area.caller_operation, "000136");

  std::vector<Text<204>> expected;
  for (std::size_t i = 0; i < 36; ++i) expected.push_back(queued_line(101 + i, i % 18 + 1));
  EXPECT_EQ(queue(), expected);
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(marks(), "N");
}

TEST_F(QueuedCheck, IsWholeOrNotThereWhicheverCallFails) {
  struct Case {
    Operation operation;
    int failing;             ///< The call of this number among those of its operation fails.
    bool last_insert_fails;  ///< Before it, so that the check is taken out again.
    Strings reports;         ///< Without transactions.
    std::size_t lines_left;  ///< Of the check, from its first, without transactions.
    Status answer = BTR_STATUS_IO_ERROR;
  };
  // Each line is looked for (Get Equal), inserted and read back (Get Equal, Get Next). Taken out,
  // line 17 goes first: its Get Equal is the 36th, its Delete the first.
  const Strings insert_failed{"TRABAJO 2 18"};
  const Strings look_failed{"TRABAJO 2 18", "TRABAJO 5 2"};
  const Strings delete_failed{"TRABAJO 2 18", "TRABAJO 4 2"};
  const std::vector<Case> cases{
      {BTR_OPEN, 1, false, {"TRABAJO 0 2"}, 0},
      {BTR_GET_EQUAL, 1, false, {"TRABAJO 5 2"}, 0},
      {BTR_GET_EQUAL, 10, false, {"TRABAJO 5 2"}, 0},
      {BTR_GET_EQUAL, 35, false, {"TRABAJO 5 2"}, 0},
      {BTR_GET_EQUAL, 36, false, {"TRABAJO 5 2"}, 0},
      {BTR_GET_NEXT, 1, false, {"TRABAJO 6 2"}, 0},
      {BTR_GET_NEXT, 18, false, {"TRABAJO 6 2"}, 0},
      {BTR_INSERT, 1, false, {"TRABAJO 2 2"}, 0},
      {BTR_INSERT, 9, false, {"TRABAJO 2 2"}, 0},
      {BTR_INSERT, 18, false, {"TRABAJO 2 2"}, 0},
      {BTR_CLOSE, 1, false, {"TRABAJO 1 2"}, 18},
      {BTR_GET_EQUAL, 36, true, look_failed, 17},
      {BTR_GET_EQUAL, 44, true, look_failed, 9},
      {BTR_GET_EQUAL, 52, true, look_failed, 1},
      // An end of the file is no evidence that the line is gone.
      {BTR_GET_EQUAL, 36, true, {"TRABAJO 2 18", "TRABAJO 5 9"}, 17, BTR_STATUS_END_OF_FILE},
      {BTR_DELETE, 1, true, delete_failed, 17},
      {BTR_DELETE, 9, true, delete_failed, 9},
      {BTR_DELETE, 17, true, delete_failed, 1},
  };
  std::size_t sequence = 0;
  for (const bool transactions : {true, false}) {
    common_area.transaction_mode = transactions ? " " : "2";
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "operation " << c.operation << ", call " << c.failing << ", answer "
                   << c.answer << (transactions ? ", in a transaction" : ""));
      sequence += 100;
      common_area.caller_operation = Text<6>::joined({"00", Digits<4>{sequence}});
      print_check();  // a whole check, which stays
      std::vector<Text<204>> expected = queue();

      std::map<Operation, int> calls;
      const RecordManagerFaults faults{[&](const RecordManagerCall& call) {
        if (!call.file.ends_with("COLA.DAT")) return BTR_STATUS_SUCCESS;
        const int n = ++calls[call.operation];
        if (c.last_insert_fails && call.operation == BTR_INSERT && n == 18) {
          return BTR_STATUS_DISK_FULL;
        }
        return call.operation == c.operation && n == c.failing ? c.answer : BTR_STATUS_SUCCESS;
      }};
      print_check();
      // An aborted transaction takes every line back: none is taken out by itself.
      const std::size_t left = transactions && c.lines_left < 18 ? 0 : c.lines_left;
      EXPECT_EQ(take_reports(), transactions && c.last_insert_fails ? insert_failed : c.reports);
      if (left == 18) {
        EXPECT_EQ(take_failure(), "");
      } else if (left == 0) {
        EXPECT_EQ(take_failure(), NOT_QUEUED);
      } else {
        EXPECT_EQ(take_failure(), std::string{NOT_QUEUED} +
                                      " y parte de \xE9l queda en ella: secuencia " +
                                      std::string{Digits<4>{sequence + 19}});
      }
      for (std::size_t line = 1; line <= left; ++line) {
        expected.push_back(queued_line(sequence + 18 + line, line));
      }
      EXPECT_EQ(queue(), expected);
      EXPECT_EQ(marks(), "N");
    }
  }
}

TEST_F(QueuedCheck, StartsAgainAfterATakenNumber) {
  for (const Uniqueness numbers : {UNIQUE, DUPLICATES}) {
    for (const bool transactions : {true, false}) {
      make_queue(numbers);
      common_area.transaction_mode = transactions ? " " : "2";
      // Another check holds 105 to 107 and 110; the next free run of 18 starts at 111.
      const std::vector<Text<204>> others{other_line(105), other_line(106), other_line(107),
                                          other_line(110)};
      put_in_queue(others);
      common_area.caller_operation = "000100";
      print_check();
      EXPECT_EQ(take_failure(), "");
      EXPECT_EQ(common_area.caller_operation, "000128");
      std::vector<Text<204>> expected = others;
      for (std::size_t line = 1; line <= 18; ++line)
        expected.push_back(queued_line(110 + line, line));
      EXPECT_EQ(queue(), expected);
    }
  }
}

TEST_F(QueuedCheck, CountsOnPastTakenNumbersAndWrapsAtItsPrintersWidth) {
  for (const char* after : {"000008", "000026"}) {
    common_area.caller_operation = "009990";
    print_check();
    EXPECT_EQ(common_area.caller_operation, after);
  }
  common_area.caller_operation = "004990";
  print_loan_check();
  EXPECT_EQ(common_area.caller_operation, "004008");
  EXPECT_EQ(queued().size(), 54U);
  EXPECT_EQ(take_failure(), "");
}

TEST_F(QueuedCheck, FailsWhereNoRunOfNumbersIsFree) {
  // The loan check counts through 4000 to 4999: a line under every 17th number leaves runs of 16.
  std::vector<Text<204>> others;
  for (std::size_t sequence = 4000; sequence < 5000; sequence += 17) {
    others.push_back(other_line(sequence));
  }
  put_in_queue(others);
  common_area.caller_operation = "004990";
  print_loan_check();
  EXPECT_EQ(take_failure(), NOT_QUEUED);
  EXPECT_EQ(queue(), others);
  // Once round: the run from 4987 meets 4000 taken, the first start that it would try again.
  EXPECT_EQ(common_area.caller_operation, "004000");

  const RecordManagerFaults insert_refused{[](const RecordManagerCall& call) {
    return call.operation == BTR_INSERT ? BTR_STATUS_DUPLICATE_KEY : BTR_STATUS_SUCCESS;
  }};
  print_loan_check();
  EXPECT_EQ(take_failure(), NOT_QUEUED);
  EXPECT_EQ(queue(), others);
}

TEST_F(QueuedCheck, TakesOutOnlyItsOwnLinesWhereNumbersRepeat) {
  enum class Then { TAKEN, NINTH_FAILS, WALK_ENDS };
  make_queue(DUPLICATES);
  // The fifth line's look (the ninth Get Equal: each line is read back too) misses the line under
  // 105, as if another station had put it there between that look and the insert. The check then
  // meets that line first under 105 and starts again at 106, where it meets 110 taken. Or its ninth
  // line fails; or the walk through the lines under 105, to take its own out, ends in an end of the
  // file.
  const std::vector<Text<204>> others{other_line(105), other_line(110)};
  put_in_queue(others);
  for (const Then then : {Then::TAKEN, Then::NINTH_FAILS, Then::WALK_ENDS}) {
    for (const bool transactions : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(then) << (transactions ? ", in a transaction" : ""));
      common_area.transaction_mode = transactions ? " " : "2";
      common_area.caller_operation = "000100";
      {
        int looks = 0;
        int inserts = 0;
        const RecordManagerFaults race{[&](const RecordManagerCall& call) {
          if (!call.file.ends_with("COLA.DAT")) return BTR_STATUS_SUCCESS;
          if (call.operation == BTR_GET_EQUAL && ++looks == 9) return BTR_STATUS_KEY_NOT_FOUND;
          if (call.operation == BTR_INSERT && ++inserts == 9 && then == Then::NINTH_FAILS) {
            return BTR_STATUS_DISK_FULL;
          }
          const bool on_from_the_other_line =
              call.operation == BTR_GET_NEXT && call.call.text(3).substr(16, 4) == "OTRO";
          return on_from_the_other_line && then == Then::WALK_ENDS ? BTR_STATUS_END_OF_FILE
                                                                   : BTR_STATUS_SUCCESS;
        }};
        print_check();
      }
      std::vector<Text<204>> expected = others;
      switch (then) {
        case Then::TAKEN:
          EXPECT_EQ(take_failure(), "");
          for (std::size_t line = 1; line <= 18; ++line) {
            expected.push_back(queued_line(110 + line, line));
          }
          break;
        case Then::NINTH_FAILS:
          EXPECT_EQ(take_reports(), Strings{"TRABAJO 2 18"});
          EXPECT_EQ(take_failure(), NOT_QUEUED);
          break;
        case Then::WALK_ENDS:
          // The line under 105 may be there still, so it stays the check's, with those before it.
          EXPECT_EQ(take_reports(), Strings{"TRABAJO 6 9"});
          if (transactions) {
            EXPECT_EQ(take_failure(), NOT_QUEUED);
          } else {
            EXPECT_EQ(take_failure(),
                      std::string{NOT_QUEUED} + " y parte de \xE9l queda en ella: secuencia 0101");
            expected = {queued_line(101, 1),
                        queued_line(102, 2),
                        queued_line(103, 3),
                        queued_line(104, 4),
                        others[0],
                        queued_line(105, 5),
                        others[1]};
          }
          break;
      }
      EXPECT_EQ(queue(), expected);
      if (queue() != others) {
        make_queue(DUPLICATES);
        put_in_queue(others);
      }
    }
  }
}

TEST_F(QueuedCheck, CountsANumberTakenWhereAnotherStationsLineIsLikeItsOwn) {
  make_queue(DUPLICATES);
  common_area.transaction_mode = "2";
  // Another station's check alike came first under 101, after this station's look missed it.
  const Text<204> others_first_line = queued_line(101, 1);
  put_in_queue({others_first_line});
  common_area.caller_operation = "000100";
  {
    int looks = 0;
    const RecordManagerFaults race{[&](const RecordManagerCall& call) {
      const bool first_look =
          call.file.ends_with("COLA.DAT") && call.operation == BTR_GET_EQUAL && ++looks == 1;
      return first_look ? BTR_STATUS_KEY_NOT_FOUND : BTR_STATUS_SUCCESS;
    }};
    print_check();
  }
  EXPECT_EQ(take_failure(), "");
  std::vector<Text<204>> expected{others_first_line};
  for (std::size_t line = 1; line <= 18; ++line) expected.push_back(queued_line(101 + line, line));
  EXPECT_EQ(queue(), expected);
}

TEST_F(QueuedCheck, TwoStationsOfOneUserNeverShareANumber) {
  constexpr int CHECKS_EACH = 6;
  make_queue(DUPLICATES);
  common_area.transaction_mode = "2";
  // The two checks differ in their fourth line alone, so most of their lines are alike. Each
  // station's first check counts on from what its own catalogue look-up leaves in the common area.
  const auto station = [this](const char* payee) {
    return start_other_station([this, payee] {
      check.payee_name = payee;
      // A record manager a little slow between the look-up and the insert.
      const RecordManagerFaults slow{[](const RecordManagerCall& call) {
        if (call.operation == BTR_INSERT) std::this_thread::sleep_for(std::chrono::milliseconds{2});
        return BTR_STATUS_SUCCESS;
      }};
      int failed = 0;
      for (int run = 0; run < CHECKS_EACH; ++run) {
        print_check();
        failed += take_failure().empty() ? 0 : 1;
      }
      return failed + static_cast<int>(take_reports().size());
    });
  };
  const auto first = station("ANA TORRES");
  const auto second = station("LUIS PAREDES");
  EXPECT_EQ(first(), 0);
  EXPECT_EQ(second(), 0);

  // Read in the order of their numbers, the lines fall into whole checks, one line a number.
  const std::vector<Text<204>> lines = queue();
  ASSERT_EQ(lines.size(), 2U * CHECKS_EACH * 18);
  std::map<std::string, int> checks;
  for (std::size_t start = 0; start < lines.size(); start += 18) {
    const std::size_t sequence = Digits<4>{lines[start].part(11, 4)}.value();
    const std::string payee{Text<50>{lines[start + 3].part(27, 50)}.trimmed()};
    std::vector<Text<204>> expected;
    for (std::size_t line = 1; line <= 18; ++line) {
      expected.push_back(queued_line(sequence + line - 1, line, form(payee)));
    }
    EXPECT_EQ(std::vector(lines.begin() + start, lines.begin() + start + 18), expected);
    ++checks[payee];
  }
  EXPECT_EQ(checks, (std::map<std::string, int>{{"ANA TORRES", CHECKS_EACH},
                                                {"LUIS PAREDES", CHECKS_EACH}}));
}

/// Any call of the record manager, the transaction's among them, fails in turn: the check is then
/// queued whole and the run ends well, or none of it is queued and the run says so.
TEST_F(QueuedCheck, IsQueuedWholeAndUnflaggedOrNotAtAllAndFlaggedWhicheverCallFails) {
  for (const bool transactions : {true, false}) {
    common_area.transaction_mode = transactions ? " " : "2";
    int failed_runs = 0;
    // It ends with the run that has fewer calls than the number of the one that is to fail.
    for (int failing = 1, calls = 0; calls >= failing - 1; ++failing) {
      SCOPED_TRACE(testing::Message()
                   << "call " << failing << (transactions ? ", in a transaction" : ""));
      make_queue(UNIQUE);
      common_area.caller_operation = "000100";
      calls = 0;
      {
        const RecordManagerFaults faults{[&](const RecordManagerCall&) {
          return ++calls == failing ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
        }};
        print_check();
      }
      take_reports();
      const std::string failure = take_failure();
      const std::size_t lines = head_of_check_queued();
      EXPECT_EQ(lines, failure.empty() ? 18U : 0U) << failure;
      failed_runs += failure.empty() ? 0 : 1;
    }
    // The account's read; the queue's Open; for each of 18 lines its look, its insert and the two
    // reads that read it back; and with transactions the begin and the commit.
    EXPECT_EQ(failed_runs, transactions ? 76 : 74);
  }
}

TEST_F(QueuedCheck, LeavesAWholeCheckOrNoneWhenKilledInATransaction) {
  common_area.caller_operation = "000100";
  const auto run = [this] { print_check(); };
  int points = 0;
  for (int n = 1; killed_at_call({"_BTRV", "TRANSAC", "GUMBR17", "Jupsa04"}, n, run); ++n) {
    SCOPED_TRACE(testing::Message() << "killed at call " << n);
    ++points;
    EXPECT_THAT(head_of_check_queued(), testing::AnyOf(0U, 18U));
    make_queue(UNIQUE);
  }
  EXPECT_GT(points, 40);
  EXPECT_EQ(head_of_check_queued(), 18U);  // the last run went to its end
}

TEST_F(QueuedCheck, LeavesTheHeadOfACheckWhenKilledWithoutTransactions) {
  common_area.transaction_mode = "2";
  common_area.caller_operation = "000100";
  const auto run = [this] { print_check(); };
  std::set<std::size_t> left;
  for (int n = 1; killed_at_call({"_BTRV", "TRANSAC", "GUMBR17", "Jupsa04"}, n, run); ++n) {
    SCOPED_TRACE(testing::Message() << "killed at call " << n);
    left.insert(head_of_check_queued());
    make_queue(UNIQUE);
  }
  std::set<std::size_t> heads;
  for (std::size_t lines = 0; lines <= 18; ++lines) heads.insert(lines);
  EXPECT_EQ(left, heads);
}

TEST_F(QueuedCheck, NeedsItsAmountInFiguresAndInWords) {
  check.check_amount = 1'000'000'000'00;
  print_check();
  EXPECT_THAT(take_failure(), HasSubstr("no cabe"));

  check.check_amount = 1;
  const Interceptor silent{"GUMBR17", [](Call&) {}};
  print_check();
  EXPECT_THAT(take_failure(), HasSubstr("en letras"));
  EXPECT_EQ(queued().size(), 0U);
}

}  // namespace
}  // namespace treasury::test
