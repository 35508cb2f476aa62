// Checks on the fixed form, from both printers: to a print service, and into the queue.
#include <optional>

#include "records/print_queue_record.h"
#include "tests/checks/check_test.h"
#include "tests/support/notices.h"

namespace treasury::test {
namespace {

using testing::HasSubstr;

class FixedCheck : public CheckTest {
 protected:
  FixedCheck() { check.check_amount = 7'654'321'09; }

  static Strings form() {
    Strings lines(18);
    lines[0] = line_of({{74, "7,654,321.09"}});
    lines[3] = "0000000077ANA TORRES";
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

TEST_F(FixedCheck, ReplacesAModelThatDoesNotOpenAndMakesItsCallsInOrder) {
  use_model({"model"});
  check.movement_date = "20241305";  // the form has no month
  const FileHandlerFaults faults{[](unsigned, std::string_view) { return "37"; }};
  CallLog log{"VORPA01", "VORPA02", "VORPA03", "EXIST",  "WIMOA267",
              "GUMBR17", "GUMBA17", "TRANSAC", "Jupsa04"};
  print_check();
  EXPECT_EQ(take_printed().size(), 19U);
  EXPECT_EQ(log.take(),
            (Strings{"VORPA02 5", "EXIST", "WIMOA267 9", "GUMBR17", "GUMBR17", "cancel GUMBR17",
                     "GUMBA17 5", "TRANSAC 1419", "cancel TRANSAC", "VORPA03 9", "VORPA01 1",
                     "VORPA03 1", "GUMBA17 1", "TRANSAC 20", "cancel TRANSAC", "Jupsa04 2"}));

  print_check();
  EXPECT_THAT(log.take(), testing::Not(testing::Contains("GUMBA17 5")));
  check.company_code = "0002";
  print_check();
  EXPECT_THAT(log.take(), testing::Contains("GUMBA17 5"));
}

class QueuedCheck : public FixedCheck {
 protected:
  QueuedCheck() {
    common_area.exchange_text = "GUARDAR EN COLA";
    common_area.print_user_number = "USER0042";
    common_area.integration_date = "      Q1";
    common_area.print_queue_number = "999999912345678901";
    common_area.print_queue_path = R"(D:\KELD\COLA.DAT)";
    EXPECT_EQ(suite_create_print_queue(&common_area), 0);
    // With the module open, no catalogue look-up disturbs the counter.
    BankAccountRecord any;
    FileModule<BankAccountFile>{common_area}.get_equal(any);
  }

  std::vector<PrintQueueRecord> queued() {
    return records_at<PrintQueueRecord>(common_area, R"(D:\KELD\COLA.DAT)");
  }

  /// The whole queue, record by record.
  std::vector<Text<204>> queue() {
    std::vector<Text<204>> records;
    for (const PrintQueueRecord& record : queued()) records.emplace_back(text_of(record));
    return records;
  }

  /// The line `number` of the form (from 1), as the queue holds it.
  static Text<204> queued_line(std::size_t sequence, std::size_t number) {
    return Text<204>::joined({"USER004282", Digits<4>{sequence}, number == 1 ? "99" : "01",
                              Text<180>{form()[number - 1]}, "Q1\x12\x34\x56\x78\x90\x1F"});
  }
};

TEST_F(QueuedCheck, IsStoredWholeAndNotMarked) {
  common_area.caller_operation = "770100";
  print_check();
  print_loan_check();
  EXPECT_EQ(common_area.caller_operation, "000136");

  std::vector<Text<204>> expected;
  for (std::size_t i = 0; i < 36; ++i) expected.push_back(queued_line(101 + i, i % 18 + 1));
  EXPECT_EQ(queue(), expected);
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(marks(), "N");
}

TEST_F(QueuedCheck, TakesBackWhatItQueuedOfACheckThatItCannotQueueWhole) {
  struct Case {
    std::optional<Operation> failing_removal;  ///< The second of its kind fails.
    Strings reports;
    std::size_t lines_left;
  };
  std::size_t sequence = 100;
  for (const Case& c : {Case{std::nullopt, {"TRABAJO 2 18"}, 0},
                        Case{BTR_DELETE, {"TRABAJO 2 18", "TRABAJO 4 2"}, 3},
                        Case{BTR_GET_EQUAL, {"TRABAJO 2 18", "TRABAJO 5 2"}, 3}}) {
    sequence += 100;
    common_area.caller_operation = Text<6>::joined({"00", Digits<4>{sequence}});
    print_check();  // a whole check, which stays
    std::vector<Text<204>> expected = queue();

    int inserts = 0;
    int removals = 0;
    const RecordManagerFaults faults{[&](const RecordManagerCall& call) {
      if (!call.file.ends_with("COLA.DAT")) return BTR_STATUS_SUCCESS;
      if (call.operation == BTR_INSERT && ++inserts == 5) return BTR_STATUS_DISK_FULL;
      if (call.operation == c.failing_removal && ++removals == 2) return BTR_STATUS_IO_ERROR;
      return BTR_STATUS_SUCCESS;
    }};
    print_check();
    const std::string message = "No se pudo guardar el cheque en la cola de impresi\xF3n";
    EXPECT_EQ(take_failure(), c.lines_left == 0
                                  ? message
                                  : message + " y parte de \xE9l queda en ella: secuencia " +
                                        std::string{Digits<4>{sequence + 19}});
    EXPECT_EQ(take_reports(), c.reports);
    // What stays is the check's head, from its first line, which the queue's reader knows.
    for (std::size_t line = 1; line <= c.lines_left; ++line) {
      expected.push_back(queued_line(sequence + 18 + line, line));
    }
    EXPECT_EQ(queue(), expected);
    EXPECT_EQ(marks(), "N");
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

TEST_F(QueuedCheck, FailsWithItsQueue) {
  struct Case {
    Operation operation;
    Status status;
    const char* report;
    int calls;
  };
  for (const Case& c : {Case{BTR_OPEN, BTR_STATUS_FILE_NOT_FOUND, "TRABAJO 0 12", 1},
                        Case{BTR_INSERT, BTR_STATUS_DISK_FULL, "TRABAJO 2 18", 3},
                        Case{BTR_INSERT, BTR_STATUS_DUPLICATE_KEY, "TRABAJO 2 5", 1002},
                        Case{BTR_CLOSE, BTR_STATUS_IO_ERROR, "TRABAJO 1 2", 20}}) {
    int calls = 0;
    const RecordManagerFaults faults{[&](const RecordManagerCall& call) {
      if (!call.file.ends_with("COLA.DAT")) return BTR_STATUS_SUCCESS;
      ++calls;
      return call.operation == c.operation ? c.status : BTR_STATUS_SUCCESS;
    }};
    print_loan_check();
    EXPECT_THAT(take_failure(), HasSubstr("cola"));
    EXPECT_EQ(take_reports(), Strings{c.report});
    EXPECT_EQ(calls, c.calls);
  }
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
