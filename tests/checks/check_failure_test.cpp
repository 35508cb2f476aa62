// Checks and credit notes after a call that fails or a field that is no number: the fixed form only
// where the account has no model, and otherwise nothing printed, nothing marked, and a flag.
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

  /// Each case prints a check of its own, so that no earlier mark is in the way.
  void next_check() {
    check.document_number = Digits<10>{++number_};
    store<BankMovementFile>({movement(check.document_number)});
    common_area.log_identity = Digits<4>{number_};
  }

  /// The printed flag of the check's own movement.
  std::string own_mark() {
    for (const auto& record : records_of<BankMovementFile>()) {
      if (record.document_number == check.document_number) return std::string{record.printed_flag};
    }
    return "?";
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
      std::size_t own_notices = 0;
      for (const IntegrationNoticeRecord& notice : notices(common_area)) {
        const auto movement =
            from_text<BankMovementRecord>(notice.notice_record_image.part(1, 318));
        own_notices += movement.document_number == check.document_number ? 1 : 0;
      }
      EXPECT_EQ(own_notices, 1U);
      take_printed();
    }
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

}  // namespace
}  // namespace treasury::test
