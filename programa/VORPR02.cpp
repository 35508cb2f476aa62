// VORPR02, also called VORPR03: composes the display text of a bank account.
#include "COPYS/frame/program.h"
#include "records/bank_account_record.h"
#include "records/bank_record.h"
#include "records/display_text.h"

namespace treasury {
namespace {

class DisplayTextComposer {
 public:
  void run(const BankRecord& bank, const BankAccountRecord& account, DisplayText& display_text) {
    display_text = DisplayText::joined(
        {bank.bank_name, " ", DISPLAY_TEXT_SEPARATOR, " ", account.account_number});
  }
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPR02, treasury::DisplayTextComposer, 3)
TREASURY_PROGRAM(VORPR03, treasury::DisplayTextComposer, 3)
