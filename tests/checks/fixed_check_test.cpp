// Checks on the fixed form, from both printers: to a print service, and into the queue.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <utility>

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

  /// A run of the check's lines under consecutive numbers, as the queue's reader meets them.
  struct Run {
    std::size_t first_sequence;
    std::size_t first_line;  ///< Of the form, from 1.
    std::size_t lines;
    bool operator==(const Run&) const = default;
  };
  friend std::ostream& operator<<(std::ostream& out, const Run& run) {
    return out << "{" << run.first_sequence << ", line " << run.first_line << ", " << run.lines
               << "}";
  }

  /// The queue in runs of the check's lines, each line following the one before it on the form and
  /// in the numbers. Another check's lines are left out; any other line is a run of no lines.
  std::vector<Run> runs() {
    std::vector<Run> found;
    for (const PrintQueueRecord& record : queued()) {
      if (record.queue_line_text == "OTRO") continue;
      const std::size_t sequence = record.queue_sequence.value();
      const Text<204> text{text_of(record)};
      if (!found.empty()) {
        Run& last = found.back();
        const std::size_t line = last.first_line + last.lines;
        if (last.lines > 0 && line <= 18 && sequence == last.first_sequence + last.lines &&
            text == queued_line(sequence, line)) {
          ++last.lines;
          continue;
        }
      }
      std::size_t line = 1;
      while (line <= 18 && text != queued_line(sequence, line)) ++line;
      found.push_back(line <= 18 ? Run{sequence, line, 1} : Run{sequence, 0, 0});
    }
    return found;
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
    /// The read of the failed insert's number fails: whether its line went in is unknown.
    bool unknown = false;
  };
  // Each line is looked for (Get Equal), inserted and read back (Get Equal, Get Next). A failed
  // insert is followed by a read of its number (the 36th Get Equal for line 18) to see whether the
  // line went in all the same. Taken out, line 17 goes first: its Get Equal is the 37th, its Delete
  // the first.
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
      {BTR_GET_EQUAL, 37, true, look_failed, 17},
      {BTR_GET_EQUAL, 45, true, look_failed, 9},
      {BTR_GET_EQUAL, 53, true, look_failed, 1},
      // An end of the file is no evidence that the line is gone.
      {BTR_GET_EQUAL, 37, true, {"TRABAJO 2 18", "TRABAJO 5 9"}, 17, BTR_STATUS_END_OF_FILE},
      {BTR_GET_EQUAL, 36, true, look_failed, 0, BTR_STATUS_IO_ERROR, true},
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
      const bool taken_out_by_the_abort = transactions && c.last_insert_fails && !c.unknown;
      EXPECT_EQ(take_reports(), taken_out_by_the_abort ? insert_failed : c.reports);
      if (c.unknown && !transactions) {
        // The check's first 17 lines go, and the message names the 18th.
        EXPECT_EQ(take_failure(), std::string{NOT_QUEUED} +
                                      " y quiz\xE1 quede en ella una l\xEDnea suya: secuencia " +
                                      std::string{Digits<4>{sequence + 36}});
      } else if (left == 18) {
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

/// Another station's line alike came under 101 after this station's look, and its transaction
/// holds the file when this station's insert comes: the insert is refused (84), and the line found
/// under 101 is not this check's to take out when 102 turns out taken.
TEST_F(QueuedCheck, NeverTakesAnotherStationsLineAlikeForOneWhoseInsertWasRefusedByALock) {
  const Text<204> others_first_line = queued_line(101, 1);
  const std::vector<Text<204>> others{others_first_line, other_line(102)};
  for (const bool transactions : {true, false}) {
    SCOPED_TRACE(transactions ? "in a transaction" : "without transactions");
    make_queue(DUPLICATES);
    put_in_queue(others);
    common_area.transaction_mode = transactions ? " " : "2";
    common_area.caller_operation = "000100";
    {
      int looks = 0;
      int inserts = 0;
      const RecordManagerFaults race{[&](const RecordManagerCall& call) {
        if (!call.file.ends_with("COLA.DAT")) return BTR_STATUS_SUCCESS;
        if (call.operation == BTR_GET_EQUAL && ++looks == 1) return BTR_STATUS_KEY_NOT_FOUND;
        if (call.operation == BTR_INSERT && ++inserts == 1) return BTR_STATUS_RECORD_LOCKED;
        return BTR_STATUS_SUCCESS;
      }};
      print_check();
    }
    EXPECT_EQ(take_reports(), Strings{"TRABAJO 2 84"});
    EXPECT_EQ(take_failure(), NOT_QUEUED);
    EXPECT_EQ(queue(), others);
  }
}

/// Each call of the queue's, and the commit, is made and then answered failure (2; an insert also
/// 5, number taken). Where the run fails it is run again as it is. The reader then finds the check
/// once, whole, and nothing of it else but what the message names.
TEST_F(QueuedCheck, IsQueuedOnceWhereACallIsMadeButAnsweredFailure) {
  struct Tally {
    int queued = 0;
    int not_queued = 0;
    int head_stays = 0;
    int line_may_stay = 0;
    bool operator==(const Tally&) const = default;
  };
  const std::string part_stays =
      std::string{NOT_QUEUED} + " y parte de \xE9l queda en ella: secuencia ";
  const std::string line_may_stay =
      std::string{NOT_QUEUED} + " y quiz\xE1 quede en ella una l\xEDnea suya: secuencia ";
  for (const Status answer : {BTR_STATUS_IO_ERROR, BTR_STATUS_DUPLICATE_KEY}) {
    for (const bool transactions : {false, true}) {
      common_area.transaction_mode = transactions ? " " : "2";
      Tally tally;
      int points = 0;
      // Every call answers 2 in turn. A number taken answers the first insert, the last before the
      // take-out, the first after it and the last: the 23rd insert is none.
      const std::vector<int> inserts_taken{1, 4, 5, 22, 23};
      for (std::size_t step = 0;; ++step) {
        const int failing = answer == BTR_STATUS_DUPLICATE_KEY ? inserts_taken.at(step)
                                                               : static_cast<int>(step) + 1;
        SCOPED_TRACE(testing::Message() << "call " << failing << ", answer " << answer
                                        << (transactions ? ", in a transaction" : ""));
        // Another check holds 105: the check takes 101 to 104 out again and starts at 106.
        make_queue(UNIQUE);
        put_in_queue({other_line(105)});
        common_area.caller_operation = "000100";
        int calls = 0;
        bool made = false;
        {
          const RecordManagerFaults faults{[&](const RecordManagerCall& call) {
            // A begin that answers failure is a matter of its own: it may leave a transaction open.
            const bool counts =
                (call.file.ends_with("COLA.DAT") || call.operation == BTR_END_TRANSACTION) &&
                (answer != BTR_STATUS_DUPLICATE_KEY || call.operation == BTR_INSERT);
            if (!counts || ++calls != failing) return BTR_STATUS_SUCCESS;
            made = true;
            call.call.forward();
            return answer;
          }};
          print_check();
        }
        if (!made) break;
        ++points;
        take_reports();
        const std::string failure = take_failure();
        const std::vector<Run> left = runs();
        if (failure.empty()) {
          ++tally.queued;
          EXPECT_THAT(left, testing::ElementsAre(testing::Field(&Run::lines, 18U)));
          continue;
        }
        print_check();
        EXPECT_EQ(take_failure(), "");
        const std::vector<Run> after = runs();
        ASSERT_EQ(after.size(), left.size() + 1);
        EXPECT_EQ(std::vector(after.begin(), after.end() - 1), left);
        EXPECT_EQ(after.back().first_line, 1U);
        EXPECT_EQ(after.back().lines, 18U);
        if (failure == NOT_QUEUED) {
          ++tally.not_queued;
          EXPECT_THAT(left, testing::IsEmpty());
        } else if (failure.starts_with(part_stays)) {
          ++tally.head_stays;
          ASSERT_EQ(left.size(), 1U);
          EXPECT_EQ(failure, part_stays + std::string{Digits<4>{left[0].first_sequence}});
          EXPECT_EQ(left[0].first_line, 1U);
        } else {
          ++tally.line_may_stay;
          ASSERT_EQ(left.size(), 1U);
          EXPECT_EQ(failure, line_may_stay + std::string{Digits<4>{left[0].first_sequence}});
          EXPECT_EQ(left[0].lines, 1U);
        }
      }
      // The queue's Open; 4 lines from 101 and 18 from 106, each looked for, inserted and read
      // back (Get Equal, Get Next); the look at 105; the take-out of 4 lines (Get Equal, Delete);
      // the Close; and in a transaction the commit.
      if (answer == BTR_STATUS_DUPLICATE_KEY) {
        // Alone under its number, a line of the same bytes may be another run's, met on a queue of
        // unique numbers. A transaction takes it back; without one, it stays, named.
        EXPECT_EQ(points, 4);
        const Tally expected = transactions ? Tally{.not_queued = 4} : Tally{.line_may_stay = 4};
        EXPECT_EQ(tally, expected);
        continue;
      }
      EXPECT_EQ(points, transactions ? 100 : 99);
      // Queued: an insert or a Delete that was made, the Close, the commit. Not queued: the Open,
      // the looks and the reads back. A take-out's look that fails leaves the head without a
      // transaction.
      const Tally expected = transactions ? Tally{.queued = 28, .not_queued = 72}
                                          : Tally{.queued = 27, .not_queued = 68, .head_stays = 4};
      EXPECT_EQ(tally, expected);
    }
  }
}

/// Where the commit answers failure and the abort finds no transaction, the queue tells whether
/// the commit was made; where the abort fails too, or the queue cannot be read, nobody can tell.
TEST_F(QueuedCheck, TellsWhetherACommitThatAnsweredFailureWasMade) {
  struct Case {
    bool commit_made;
    Status abort_answer;  ///< When made.
    bool open_fails;      ///< The Open that reads the queue again.
    std::string failure;
    std::size_t lines;
  };
  const std::string unknown =
      "No se sabe si el cheque qued\xF3 en la cola de impresi\xF3n: secuencia ";
  const std::vector<Case> cases{
      {true, BTR_STATUS_NO_TRANSACTION, false, "", 18},
      {false, BTR_STATUS_SUCCESS, false, std::string{NOT_QUEUED}, 0},
      {true, BTR_STATUS_IO_ERROR, false, unknown + "0101", 18},
      {true, BTR_STATUS_NO_TRANSACTION, true, unknown + "0101", 18},
      {false, BTR_STATUS_SUCCESS, true, unknown + "0101", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    make_queue(UNIQUE);
    common_area.caller_operation = "000100";
    int opens = 0;
    {
      const RecordManagerFaults faults{[&](const RecordManagerCall& call) {
        if (call.operation == BTR_OPEN && call.file.ends_with("COLA.DAT") && ++opens == 2 &&
            c.open_fails) {
          return BTR_STATUS_IO_ERROR;
        }
        if (call.operation == BTR_END_TRANSACTION) {
          if (c.commit_made) call.call.forward();
          return BTR_STATUS_IO_ERROR;
        }
        if (call.operation == BTR_ABORT_TRANSACTION && c.abort_answer != BTR_STATUS_SUCCESS) {
          call.call.forward();
          return c.abort_answer;
        }
        return BTR_STATUS_SUCCESS;
      }};
      print_check();
    }
    EXPECT_EQ(take_failure(), c.failure);
    take_reports();
    EXPECT_EQ(head_of_check_queued(), c.lines);
  }
}

/// A check that fails in a transaction whose abort fails too may still be committed by a later
/// commit of the station: the message names its first line. The ninth insert fails; or the first
/// is made but answers failure, and the read of its number fails too, so that the transaction may
/// hold that line alone.
TEST_F(QueuedCheck, NamesTheLinesThatAFailedAbortLeavesInTheTransaction) {
  for (const int failing_insert : {9, 1}) {
    for (const Operation later : {BTR_END_TRANSACTION, BTR_ABORT_TRANSACTION}) {
      SCOPED_TRACE(testing::Message() << "insert " << failing_insert << ", then " << later);
      make_queue(UNIQUE);
      common_area.caller_operation = "000100";
      {
        int inserts = 0;
        int looks = 0;
        const RecordManagerFaults faults{[&](const RecordManagerCall& call) {
          if (call.operation == BTR_ABORT_TRANSACTION) return BTR_STATUS_IO_ERROR;
          if (call.operation == BTR_GET_EQUAL && call.file.ends_with("COLA.DAT") && ++looks == 2 &&
              failing_insert == 1) {
            return BTR_STATUS_IO_ERROR;
          }
          if (call.operation != BTR_INSERT || ++inserts != failing_insert) {
            return BTR_STATUS_SUCCESS;
          }
          if (failing_insert == 1) call.call.forward();
          return BTR_STATUS_IO_ERROR;
        }};
        print_check();
      }
      EXPECT_EQ(take_failure(), std::string{NOT_QUEUED} +
                                    ". No se ha podido anular la transacci\xF3n: secuencia 0101");
      take_reports();
      NamedProgram transac{"TRANSAC"};
      OperationCode code = later;
      StatusCode status;
      transac(common_area, code, status, KeyNumber{}, OpenModeCode{});
      transac.cancel();
      ASSERT_EQ(status.value(), BTR_STATUS_SUCCESS);
      const std::size_t held = failing_insert == 9 ? 8U : 1U;
      EXPECT_EQ(head_of_check_queued(), later == BTR_END_TRANSACTION ? held : 0U);
    }
  }
}

/// Two stations' lines alike under one number: both take theirs out, and the line that this
/// station's Delete meant is the one that the other has just deleted. The station deletes one of
/// those left instead, only while their count goes down.
TEST_F(QueuedCheck, TakesOutALineAlikeWhereAnotherStationDeletedTheOneFound) {
  enum class Other {
    DELETES_AND_THE_DELETE_ANSWERS_80,
    DELETES_AND_4_IS_ANSWERED,
    DELETES_NOTHING
  };
  for (const Other other : {Other::DELETES_AND_THE_DELETE_ANSWERS_80,
                            Other::DELETES_AND_4_IS_ANSWERED, Other::DELETES_NOTHING}) {
    SCOPED_TRACE(static_cast<int>(other));
    make_queue(DUPLICATES);
    common_area.transaction_mode = "2";
    // Another station's check alike came first under 101, after this station's look missed it, and
    // its own read back found this station's line: both take theirs out.
    const Text<204> others_first_line = queued_line(101, 1);
    put_in_queue({others_first_line});
    common_area.caller_operation = "000100";
    {
      int looks = 0;
      bool in_other_station = false;
      bool other_took_out = false;
      const RecordManagerFaults race{[&](const RecordManagerCall& call) {
        if (in_other_station || !call.file.ends_with("COLA.DAT")) return BTR_STATUS_SUCCESS;
        if (call.operation == BTR_GET_EQUAL && ++looks == 1) return BTR_STATUS_KEY_NOT_FOUND;
        if (call.operation != BTR_DELETE) return BTR_STATUS_SUCCESS;
        if (other == Other::DELETES_NOTHING) return BTR_STATUS_CONFLICT;
        if (std::exchange(other_took_out, true)) return BTR_STATUS_SUCCESS;
        in_other_station = true;
        std::string path{QUEUE};
        PrintQueueRecord record = from_text<PrintQueueRecord>(others_first_line);
        KeyedFile file;
        EXPECT_EQ(file.open(common_area, path, OPEN_MODE_NORMAL, bytes_of(record), sizeof record),
                  BTR_STATUS_SUCCESS);
        EXPECT_EQ(file.request(common_area, BTR_GET_EQUAL, record), BTR_STATUS_SUCCESS);
        EXPECT_EQ(file.request(common_area, BTR_DELETE, record), BTR_STATUS_SUCCESS);
        file.close(common_area, path, bytes_of(record));
        in_other_station = false;
        if (other == Other::DELETES_AND_4_IS_ANSWERED) return BTR_STATUS_KEY_NOT_FOUND;
        return BTR_STATUS_SUCCESS;  // the record manager answers 80 by itself
      }};
      print_check();
    }
    std::vector<Text<204>> expected;
    if (other == Other::DELETES_NOTHING) {
      // A Delete that keeps answering 80 while both lines stay is a failure.
      EXPECT_EQ(take_reports(), Strings{"TRABAJO 4 80"});
      EXPECT_EQ(take_failure(),
                std::string{NOT_QUEUED} + " y parte de \xE9l queda en ella: secuencia 0101");
      expected = {others_first_line, queued_line(101, 1)};
    } else {
      EXPECT_EQ(take_reports(), Strings{});
      EXPECT_EQ(take_failure(), "");
      for (std::size_t line = 1; line <= 18; ++line) {
        expected.push_back(queued_line(101 + line, line));
      }
    }
    EXPECT_EQ(queue(), expected);
  }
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
      // A record manager a little slow at each look and insert, so that both stations often put a
      // line under one number, and slower before a Delete, so that both then take out lines alike
      // together.
      const RecordManagerFaults slow{[](const RecordManagerCall& call) {
        using std::chrono::milliseconds;
        if (call.operation == BTR_GET_EQUAL || call.operation == BTR_INSERT) {
          std::this_thread::sleep_for(milliseconds{3});
        }
        if (call.operation == BTR_DELETE) std::this_thread::sleep_for(milliseconds{20});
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

/// Two stations queue the same check from one number, and station 8 stops before each of its calls
/// of the queue in turn while station 7 queues its check whole: their lines alike meet under one
/// number at every step of station 8's. Only whole checks stand in the queue: station 7's, and
/// station 8's unless it fails, which it does only on a queue of unique numbers, where its first
/// insert meets station 7's first line alike and cannot tell whose it is.
TEST_F(QueuedCheck, StandsWholeWhereAnotherStationsCheckAlikeComesBetweenAnyTwoCalls) {
  const std::filesystem::path held = "station_8_held";
  const std::filesystem::path go_on = "station_8_goes_on";
  const std::filesystem::path failure = "station_8_failure";
  const auto wait_for = [](const std::filesystem::path& file) {
    while (!std::filesystem::exists(file))
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
  };
  common_area.transaction_mode = "2";
  for (const Uniqueness numbers : {UNIQUE, DUPLICATES}) {
    int points = 0;
    int failed = 0;
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "station 8 stops at call " << n
                                      << (numbers == UNIQUE ? " of unique numbers" : ""));
      make_queue(numbers);
      for (const auto& file : {held, go_on, failure}) std::filesystem::remove(file);
      common_area.caller_operation = "000100";
      const auto station_8 = start_other_station([&] {
        common_area.station_number = 8;
        // Its module open first, as station 7's, so that both count on from one number.
        BankAccountRecord any;
        FileModule<BankAccountFile>{common_area}.get_equal(any);
        common_area.caller_operation = "000100";
        int calls = 0;
        const RecordManagerFaults stop{[&](const RecordManagerCall& call) {
          if (call.file.ends_with("COLA.DAT") && ++calls == n) {
            write_file(held.string(), "");
            wait_for(go_on);
          }
          return BTR_STATUS_SUCCESS;
        }};
        print_check();
        write_file(failure.string(), take_failure());
        return static_cast<int>(take_reports().size());
      });
      // A station 8 that dies on the way leaves neither file.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
      while (!std::filesystem::exists(held) && !std::filesystem::exists(failure)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "station 8 neither stops nor ends";
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
      }
      const bool stopped = std::filesystem::exists(held);
      if (stopped) {
        print_check();
        EXPECT_EQ(take_failure(), "");
        write_file(go_on.string(), "");
      }
      const int reports = station_8();
      const std::string station_8_failure = read_file(failure.string());
      const std::vector<Run> left = runs();
      if (!stopped) {
        // Station 8 made fewer calls and queued its check alone.
        EXPECT_THAT(left, testing::ElementsAre(Run{101, 1, 18}));
        break;
      }
      ++points;
      if (station_8_failure.empty()) {
        EXPECT_EQ(reports, 0);
        EXPECT_THAT(left, testing::ElementsAre(testing::Field(&Run::lines, 18U),
                                               testing::Field(&Run::lines, 18U)));
      } else {
        ++failed;
        EXPECT_EQ(station_8_failure,
                  std::string{NOT_QUEUED} +
                      " y quiz\xE1 quede en ella una l\xEDnea suya: secuencia 0101");
        EXPECT_THAT(left, testing::ElementsAre(Run{101, 1, 18}));
      }
      for (const Run& run : left) EXPECT_EQ(run.first_line, 1U);
      EXPECT_EQ(queued().size(), 18 * left.size());
    }
    // The Open, each of 18 lines looked for, inserted and read back (Get Equal, Get Next), and the
    // Close. Stopped before its first insert, station 8 fails on unique numbers.
    EXPECT_EQ(points, 74);
    EXPECT_EQ(failed, numbers == UNIQUE ? 1 : 0);
  }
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
