// Checks and credit notes after a call that fails, or a field that is no number or no date: the
// fixed form only where the account has no model, and otherwise nothing printed, nothing marked,
// and a flag.
#include <filesystem>

#include "platform/call.h"
#include "platform/transaction.h"
#include "records/bank_record.h"
#include "records/catalogue_record.h"
#include "records/credit_note_data.h"
#include "tests/checks/check_test.h"
#include "tests/support/notices.h"

namespace treasury::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* MODEL_PATH = R"(D:\keld\modelos\CHEQUE)";
constexpr const char* NOT_A_NUMBER = "no es un n\xFAmero";

enum class Form { FIXED, MODEL, NONE };

class FailedCheck : public CheckTest {
 protected:
  FailedCheck() { use_model({"{MONTO}"}); }

  /// Each case prints a check of its own, so that no earlier mark is in the way. Its movement
  /// bears the check's date.
  void next_check() {
    check.document_number = Digits<10>{++number_};
    BankMovementRecord own = movement(check.document_number);
    own.movement_date = check.movement_date;
    store<BankMovementFile>({own});
    common_area.log_identity = Digits<4>{number_};
  }

  /// The printed flag of the check's own movement.
  std::string own_mark() {
    for (const auto& record : records_of<BankMovementFile>()) {
      if (record.document_number == check.document_number) return std::string{record.printed_flag};
    }
    return "?";
  }

  /// The notices of the check's own movement.
  std::size_t own_notices() {
    std::size_t count = 0;
    for (const IntegrationNoticeRecord& notice : notices(common_area)) {
      const auto movement = from_text<BankMovementRecord>(notice.notice_record_image.part(1, 318));
      count += movement.document_number == check.document_number ? 1 : 0;
    }
    return count;
  }

  /// What the print services got: the fixed form's 18 lines and its end, or a model's.
  Form printed_form() {
    const Strings printed = take_printed();
    if (printed.empty()) return Form::NONE;
    return printed.size() == 19 ? Form::FIXED : Form::MODEL;
  }

  /// A loan entry of the check of the case.
  LoanAccountingEntryRecord of_this_check(const LoanAccountingEntryRecord& entry) const {
    Text<629> text{text_of(entry)};
    text.put(604, check.document_number);
    return from_text<LoanAccountingEntryRecord>(text);
  }

  void print_with(const char* program) {
    if (std::string_view{program} == "VORPT10A") {
      print_check();
    } else {
      print_loan_check();
    }
  }

 private:
  int number_ = 100;
};

TEST_F(FailedCheck, TakesTheFixedFormOnlyWhereTheAccountHasNoModel) {
  struct Case {
    const char* what;
    const char* model_name = "CHEQUE";
    bool model_is_there = true;
    Status account_answer = BTR_STATUS_SUCCESS;  ///< In place of the module's own.
    const char* exist_answer = "";               ///< In place of EXIST's own.
    const char* model_open_answer = "";          ///< In place of the file handler's own.
    Form form = Form::NONE;
  };
  const std::vector<Case> cases{
      {.what = "no model named", .model_name = "", .form = Form::FIXED},
      {.what = "account not found",
       .account_answer = BTR_STATUS_KEY_NOT_FOUND,
       .form = Form::FIXED},
      {.what = "model missing", .model_is_there = false, .form = Form::FIXED},
      {.what = "model missing, EXIST 35",
       .model_is_there = false,
       .exist_answer = "35",
       .form = Form::FIXED},
      // EXIST's "missing" is only a word: the file handler finds the model.
      {.what = "model there, EXIST 99", .exist_answer = "99", .form = Form::MODEL},
      {.what = "account read 2", .account_answer = BTR_STATUS_IO_ERROR},
      {.what = "account read 80", .account_answer = BTR_STATUS_CONFLICT},
      {.what = "account read 84", .account_answer = BTR_STATUS_RECORD_LOCKED},
      {.what = "EXIST 99, the handler's open 30", .exist_answer = "99", .model_open_answer = "30"},
      {.what = "model's open 37", .model_open_answer = "37"},
  };
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << program << ", " << c.what);
      next_check();
      name_model(c.model_name);
      if (c.model_is_there) {
        use_model({"{MONTO}"});
      } else {
        std::filesystem::remove(path_of(MODEL_PATH));
      }
      const Interceptor account{"VORPA02", [&](Call& call) {
                                  call.forward();
                                  if (c.account_answer != BTR_STATUS_SUCCESS) {
                                    call.at<StatusCode>(3) = c.account_answer;
                                  }
                                }};
      const auto is_model = [](std::string_view name) {
        return name.find("modelos") != std::string_view::npos;
      };
      const Interceptor exist{"EXIST", [&](Call& call) {
                                call.forward();
                                if (*c.exist_answer != '\0' && is_model(call.text(0))) {
                                  call.at<CallResult>(1) = c.exist_answer;
                                }
                              }};
      const FileHandlerFaults model_open{[&](unsigned operation, std::string_view name) {
        return operation == RT_FILE_OPEN_INPUT && is_model(name) ? c.model_open_answer : "";
      }};
      print_with(program);
      take_reports();

      EXPECT_EQ(printed_form(), c.form);
      const std::string failure = take_failure();
      EXPECT_EQ(failure.empty(), c.form != Form::NONE) << failure;
      EXPECT_EQ(own_mark(), c.form == Form::NONE ? "N" : "S");
      if (std::string_view{program} == "VORPT10A1") {
        EXPECT_EQ(markup_name.is_blank(), c.form == Form::NONE);
      }
    }
  }
}

TEST_F(FailedCheck, WhoseAmountIsNoNumberIsNeitherPrintedNorMarked) {
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const bool from_model : {true, false}) {
      name_model(from_model ? "CHEQUE" : "");
      for (const std::string& amount :
           {std::string(15, ' '), std::string{"00000002118045 "}, std::string{"0000000211804.5"},
            std::string{"00000000O123450"}, std::string(15, '\xFF'), std::string(15, '\0')}) {
        SCOPED_TRACE(testing::Message() << program << (from_model ? ", model" : ", fixed form")
                                        << ", amount \"" << amount << '"');
        next_check();
        check.check_amount = amount;
        print_with(program);
        const std::string failure = take_failure();
        EXPECT_THAT(failure, HasSubstr(NOT_A_NUMBER));
        EXPECT_THAT(failure, Not(HasSubstr("no cabe")));
        EXPECT_EQ(printed_form(), Form::NONE);
        EXPECT_EQ(own_mark(), "N");
      }
      // The sign's other form is a number.
      next_check();
      check.check_amount = "00000000012345}";
      print_with(program);
      EXPECT_EQ(take_failure(), "");
      EXPECT_EQ(printed_form(), from_model ? Form::MODEL : Form::FIXED);
    }
  }
}

TEST_F(FailedCheck, WhoseVoucherHoldsAnAmountThatIsNoNumberIsNeitherPrintedNorMarked) {
  use_model({"{POLIZACONTABLE}CUENTA=001 NOMBRE=000 CARGOS=090 ABONOS=105", "{MONTO}"});
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const char fill : {' ', '\xFF', '\0'}) {
      SCOPED_TRACE(testing::Message() << program << ", bytes of " << int{fill});
      next_check();
      LoanAccountingEntryRecord bad = of_this_check(voucher_entry("12", "2", 0));
      bad.entry_amount = from_text<PackedAmount>(std::string(8, fill));
      store<LoanAccountingEntryFile>({of_this_check(voucher_entry("11", "1", 5'00)), bad});
      print_with(program);
      EXPECT_THAT(take_failure(), HasSubstr("cuenta 12 en el comprobante del cheque no es un n"));
      EXPECT_EQ(printed_form(), Form::NONE);
      EXPECT_EQ(own_mark(), "N");
    }
  }
}

/// The date goes into the model's {AN}, {D} and {MES     }; the fixed form has none of it.
TEST_F(FailedCheck, WhoseDateIsNoDateIsNeitherPrintedNorMarked) {
  use_model({"{D} {MES     } {AN}"});
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const std::string& date :
         {std::string(8, ' '), std::string(8, '0'), std::string(8, '\0'), std::string{"20241305"},
          std::string{"20240332"}, std::string{"20240300"}, std::string{"20230229"},
          std::string{"00000305"}, std::string{"2O240305"}, std::string{"202403 5"}}) {
      SCOPED_TRACE(testing::Message() << program << ", date \"" << date << '"');
      check.movement_date = date;
      next_check();
      print_with(program);
      EXPECT_THAT(take_failure(),
                  HasSubstr("fecha del cheque " + std::string{check.document_number.trimmed()}));
      EXPECT_EQ(printed_form(), Form::NONE);
      EXPECT_EQ(own_mark(), "N");
    }
    check.movement_date = "20240229";
    next_check();
    print_with(program);
    EXPECT_EQ(take_failure(), "");
    EXPECT_EQ(printed_form(), Form::MODEL);
    EXPECT_EQ(own_mark(), "S");
    check.movement_date = "20240305";
  }
}

/// The commit of the mark is made, or not, and answered failure; the abort that follows may fail
/// too. A normal rerun then leaves the check marked once, with one notice.
TEST_F(FailedCheck, WhoseMarkIsCommittedButAnsweredFailureSaysWhatStands) {
  struct Case {
    const char* what;
    bool commit_made;
    bool abort_fails;
    bool read_back_fails;
    const char* message;  ///< Empty: success.
    const char* mark;     ///< Before the rerun.
  };
  const char* not_marked = "El cheque se imprimi\xF3, pero no se pudo marcar como impreso";
  const char* unknown =
      "El cheque se imprimi\xF3, pero no se pudo saber si qued\xF3 marcado como impreso";
  const std::string unknown_open =
      std::string{unknown} + ". No se ha podido anular la transacci\xF3n";
  const std::vector<Case> cases{
      {"made", true, false, false, "", "S"},
      {"not made", false, false, false, not_marked, "N"},
      {"made, read back fails", true, false, true, unknown, "S"},
      {"made, abort fails", true, true, false, unknown_open.c_str(), "S"},
  };
  switch_notices_on(common_area);
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << program << ", commit " << c.what);
      next_check();
      {
        const Interceptor transac{"TRANSAC", [&](Call& call) {
                                    const std::string_view operation = call.text(1);
                                    const bool is_commit = operation == "00020";
                                    if (!is_commit || c.commit_made) call.forward();
                                    const bool fails =
                                        is_commit || (operation == "00021" && c.abort_fails);
                                    if (fails) call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
                                  }};
        const Interceptor movements{"VORPA03", [&](Call& call) {
                                      const bool is_read_back = call.text(1) == "00005";
                                      call.forward();
                                      if (is_read_back && c.read_back_fails) {
                                        call.at<StatusCode>(14) = BTR_STATUS_IO_ERROR;
                                      }
                                    }};
        print_with(program);
      }
      take_reports();
      EXPECT_EQ(printed_form(), Form::MODEL);
      EXPECT_EQ(take_failure(), c.message);
      EXPECT_EQ(own_mark(), c.mark);

      print_with(program);
      EXPECT_EQ(take_failure(), "");
      EXPECT_EQ(own_mark(), "S");
      EXPECT_EQ(own_notices(), 1U);
      take_printed();
    }
  }
}

/// A program called while the mark is made may raise `error_flag`, which takes the marks back: the
/// check is out all the same, and the caller must hear it. So it must where the abort fails.
TEST_F(FailedCheck, SaysSoWhereItsMarksAreTakenBack) {
  struct Case {
    const char* what;
    bool flagged_by_another;  ///< Else the update of the mark fails.
    bool abort_fails;
    std::string message;
  };
  const std::string not_marked = "El cheque se imprimi\xF3, pero no se pudo marcar como impreso";
  const std::string unknown =
      "El cheque se imprimi\xF3, pero no se pudo saber si qued\xF3 marcado como impreso";
  const std::string still_open = ". No se ha podido anular la transacci\xF3n";
  const std::vector<Case> cases{
      {"flag raised by another", true, false, not_marked},
      {"flag raised by another, abort fails", true, true, unknown + still_open},
      {"update fails", false, false, not_marked},
      {"update fails, abort fails", false, true, not_marked + still_open},
  };
  switch_notices_on(common_area);
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << program << ", " << c.what);
      next_check();
      {
        // The notice of the mark is refused for its length, and the host's error report raises
        // the flag.
        if (c.flagged_by_another) common_area.integration_data_length = 5000;
        const Interceptor report{"GUMBR31", [&](Call& call) {
                                   call.forward();
                                   if (c.flagged_by_another) common_area.error_flag = "1";
                                 }};
        const Interceptor movements{"VORPA03", [&](Call& call) {
                                      const bool is_update = call.text(1) == "00003";
                                      call.forward();
                                      if (is_update && !c.flagged_by_another) {
                                        call.at<StatusCode>(14) = BTR_STATUS_IO_ERROR;
                                      }
                                    }};
        const Interceptor transac{"TRANSAC", [&](Call& call) {
                                    call.forward();
                                    if (call.text(1) == "00021" && c.abort_fails) {
                                      call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
                                    }
                                  }};
        print_with(program);
        common_area.integration_data_length = sizeof(IntegrationNoticeRecord);
      }
      take_reports();
      EXPECT_EQ(printed_form(), Form::MODEL);
      EXPECT_EQ(take_failure(), c.message);
      EXPECT_EQ(own_mark(), "N");

      print_with(program);
      EXPECT_EQ(take_failure(), "");
      EXPECT_EQ(own_mark(), "S");
      take_printed();
    }
  }
}

/// Each call of the record manager and of TRANSAC in turn is made and then answered failure, with
/// and without transactions. The host then does what the message asks: nothing after a check that
/// says it went out, a normal rerun after any other flag. The check is printed once, and its mark
/// is as the message says.
TEST_F(FailedCheck, WhoseCallIsMadeButAnsweredFailureIsPrintedOnceAndMarkedAsItSays) {
  const std::string printed_but = "El cheque se imprimi\xF3, pero";
  const std::string not_marked = printed_but + " no se pudo marcar como impreso";
  switch_notices_on(common_area);
  const Text<1> with_transactions = common_area.transaction_mode;
  for (const auto& [program, mode] : {std::pair{"VORPT10A", with_transactions},
                                      {"VORPT10A1", with_transactions},
                                      {"VORPT10A", Text<1>{"2"}},
                                      {"VORPT10A1", Text<1>{"2"}}}) {
    common_area.transaction_mode = mode;
    int points = 0;
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(testing::Message()
                   << program << ", transaction mode \"" << mode.view() << "\", call " << failing);
      for (const char* name : {program, "VORPA02", "VORPA03"}) rt_cancel(name);
      next_check();
      int calls = 0;
      const auto made_but_failed = [&](Status& status) {
        if (++calls == failing) status = BTR_STATUS_IO_ERROR;
      };
      std::string failure;
      {
        // The catalogue's reads, and those that TRANSAC makes for itself, are not the program's.
        bool in_other = false;
        const auto forward_alone = [&](Call& call) {
          in_other = true;
          call.forward();
          in_other = false;
        };
        const Interceptor catalogue{CatalogueFile::MODULE, forward_alone};
        const Interceptor record_manager{"_BTRV", [&](Call& call) {
                                           call.forward();
                                           if (in_other) return;
                                           Status status = call.at<Binary<Status>>(1).value();
                                           made_but_failed(status);
                                           call.at<Binary<Status>>(1) = status;
                                         }};
        const Interceptor transac{"TRANSAC", [&](Call& call) {
                                    forward_alone(call);
                                    Status status = status_of(call.at<StatusCode>(2));
                                    made_but_failed(status);
                                    call.at<StatusCode>(2) = status;
                                  }};
        print_with(program);
        failure = take_failure();
      }
      if (calls < failing) {
        take_printed();
        break;
      }
      ++points;
      bool notice_reported = false;
      for (const std::string& report : take_reports()) {
        notice_reported = notice_reported || report.starts_with("INTEGRA1");
      }
      int prints = printed_form() == Form::NONE ? 0 : 1;
      if (!failure.empty() && !failure.starts_with(printed_but)) {
        print_with(program);
        EXPECT_EQ(take_failure(), "");
        prints += printed_form() == Form::NONE ? 0 : 1;
      }
      EXPECT_EQ(prints, 1) << failure;
      const std::string mark = own_mark();
      if (failure.starts_with(not_marked)) {
        EXPECT_EQ(mark, "N") << failure;
      } else if (!failure.starts_with(printed_but)) {
        EXPECT_EQ(mark, "S") << failure;
      }
      // A notice that is reported may be lost; the mark stands all the same.
      if (notice_reported) {
        EXPECT_LE(own_notices(), 1U);
      } else {
        EXPECT_EQ(own_notices(), mark == "S" ? 1U : 0U) << failure;
      }
    }
    // The account's open, read and unlock; the loan entries' open; the begin; the movements'
    // open, read and update; the notice's open and insert; the movements' next read and close;
    // the commit. Without transactions neither the begin nor the commit.
    EXPECT_EQ(points, mode == "2" ? 11 : 13) << program;
  }
}

/// A begin that answers failure may have been made: what the host writes next in the process must
/// not sit in a transaction that the check left open, to go with a later abort.
TEST_F(FailedCheck, LeavesNoTransactionOpenAfterABeginThatAnsweredFailure) {
  struct Case {
    const char* what;
    bool begin_made;
    bool abort_fails;
    const char* message;
  };
  const std::string not_marked = "El cheque se imprimi\xF3, pero no se pudo marcar como impreso";
  const std::string still_open = not_marked + ". No se ha podido anular la transacci\xF3n";
  const std::vector<Case> cases{
      {"made", true, false, not_marked.c_str()},
      {"not made", false, false, not_marked.c_str()},
      {"made, abort fails", true, true, still_open.c_str()},
  };
  for (const char* program : {"VORPT10A", "VORPT10A1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << program << ", begin " << c.what);
      next_check();
      {
        const Interceptor transac{"TRANSAC", [&](Call& call) {
                                    const std::string_view operation = call.text(1);
                                    const bool is_begin = operation == "01419";
                                    if (!is_begin || c.begin_made) call.forward();
                                    const bool fails =
                                        is_begin || (operation == "00021" && c.abort_fails);
                                    if (fails) call.at<StatusCode>(2) = BTR_STATUS_IO_ERROR;
                                  }};
        print_with(program);
      }
      EXPECT_EQ(take_failure(), c.message);
      EXPECT_EQ(own_mark(), "N");
      take_printed();

      // The host's own insert, then an abort of whatever the station holds open.
      BankRecord bank;
      bank.bank_code = check.document_number.part(8, 3);
      store<BankFile>({bank});
      const std::size_t banks = records_of<BankFile>().size();
      static NamedProgram transac{"TRANSAC"};
      StatusCode status;
      transac(common_area, OperationCode{BTR_ABORT_TRANSACTION}, status, KeyNumber{},
              OpenModeCode{});
      transac.cancel();
      EXPECT_EQ(status_of(status), BTR_STATUS_NO_TRANSACTION);
      EXPECT_EQ(records_of<BankFile>().size(), banks);
    }
  }
}

/// A transaction that the host has open is its own: the check's begin is refused, and leaves it.
TEST_F(FailedCheck, LeavesTheHostsOwnTransactionAlone) {
  next_check();
  Transaction host{common_area};
  ASSERT_TRUE(host.begin());
  BankRecord bank;
  bank.bank_code = 9;
  store<BankFile>({bank});
  print_check();
  EXPECT_EQ(take_failure(), "El cheque se imprimi\xF3, pero no se pudo marcar como impreso");
  ASSERT_TRUE(host.end_transaction());
  EXPECT_EQ(records_of<BankFile>().size(), 1U);
  EXPECT_EQ(own_mark(), "N");
  take_printed();
}

class FailedCreditNote : public PrintingTest {
 protected:
  void print_note() {
    Text<79> holder;
    holder.put(54, "NOTA");
    Text<7> currency = "0001002";
    VORPR05(&common_area, &holder, &currency, &note, &request);
  }

  CreditNoteData note = from_text<CreditNoteData>(line_of({{1, "0001GRUPO-0100004711"},
                                                           {98, "20240305"},
                                                           {106, text_of(PackedAmount{1'000'00})},
                                                           {114, text_of(PackedAmount{5})}}));
};

TEST_F(FailedCreditNote, WhoseAmountIsNoNumberIsNotPrinted) {
  write_model("NOTA", {"{SUBNUMERO}   {IMPUESTO}    {TOTNUMERO}", "{TOTLETRAS}"});
  const CreditNoteData sound = note;
  for (const auto& [field, fill] :
       {std::pair{106, ' '}, {106, '\xFF'}, {106, '\0'}, {114, ' '}, {114, '\xFF'}, {114, '\0'}}) {
    SCOPED_TRACE(testing::Message() << "position " << field << ", bytes of " << int{fill});
    Text<162> text{text_of(sound)};
    text.put(field, std::string(8, fill));
    note = from_text<CreditNoteData>(text);
    print_note();
    EXPECT_EQ(take_failure(), std::string{field == 106 ? "El subtotal" : "El impuesto"} +
                                  " de la nota no es un n\xFAmero");
    EXPECT_EQ(take_printed(), Strings{});
  }
  note = sound;
  print_note();
  EXPECT_EQ(take_printed(),
            (Strings{line_of({{1, "     1,000.00"}, {15, "          .05"}, {29, "     1,000.05"}}),
                     "MIL CON 05/100", "<end>"}));
}

TEST_F(FailedCreditNote, WhoseDateIsNoDateIsNotPrinted) {
  write_model("NOTA", {"{FECHA}"});
  for (const std::string& date :
       {std::string(8, ' '), std::string(8, '0'), std::string(8, '\0'), std::string{"20241305"},
        std::string{"20240332"}, std::string{"20230229"}, std::string{"00000305"},
        std::string{"2024O305"}}) {
    SCOPED_TRACE(testing::Message() << "date \"" << date << '"');
    note.note_date = date;
    print_note();
    EXPECT_EQ(take_failure(), "La fecha de la nota no es v\xE1lida");
    EXPECT_EQ(take_printed(), Strings{});
  }
  note.note_date = "20240229";
  print_note();
  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(take_printed(), (Strings{"29/02/2024", "<end>"}));
}

TEST_F(FailedCreditNote, IsAMissingModelOnlyWhereTheFileHandlerFindsNone) {
  Strings messages;
  const Interceptor message{"GUMBR53",
                            [&](Call&) { messages.emplace_back(common_area.message_number); }};
  const char* exist_answer = "";
  const Interceptor exist{"EXIST", [&](Call& call) {
                            call.forward();
                            if (*exist_answer != '\0') call.at<CallResult>(1) = exist_answer;
                          }};
  // Missing, as the stand-in says it and as another suite may.
  for (const char* answer : {"", "35"}) {
    exist_answer = answer;
    print_note();
    EXPECT_EQ(take_failure(), "");
  }
  EXPECT_EQ(messages, Strings(2, "000010257"));

  // EXIST errs while the file handler cannot tell.
  messages.clear();
  exist_answer = "99";
  {
    const FileHandlerFaults faults{[](unsigned operation, std::string_view) {
      return operation == RT_FILE_OPEN_INPUT ? "30" : "";
    }};
    print_note();
  }
  EXPECT_EQ(take_failure(), "No se pudo saber si existe el modelo de la nota");
  EXPECT_EQ(messages, Strings{});
  EXPECT_EQ(take_printed(), Strings{});

  // EXIST errs on a model that is there.
  write_model("NOTA", {"{GRUPO}"});
  print_note();
  EXPECT_EQ(take_failure(), "");
  EXPECT_EQ(take_printed(), (Strings{"GRUPO-01", "<end>"}));
}

}  // namespace
}  // namespace treasury::test
