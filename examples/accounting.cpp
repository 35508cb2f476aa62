// The day's journal: listed, summarised, and posted to the accounting module.
#include <array>

#include "day.h"
#include "records/journal_record.h"
#include "records/ledger_account_record.h"
#include "records/voucher_counter_record.h"

namespace treasury::example {
namespace {

constexpr std::string_view CASH = "110101";
constexpr std::string_view BANKS = "110301";
constexpr std::string_view SAVINGS = "210201";

// One transfer becomes two journal entries of the same amount, one for each side, which is why the
// journal balances.
struct Transfer {
  std::string_view debited;
  std::string_view credited;
  // In cents: 1'250'00 stands for 1,250.00.
  Cents amount;
  std::string_view text;
};

// Together 125,000 + 30,050 + 80,000 = 235,050 cents on each side.
constexpr std::array TRANSFERS{
    Transfer{CASH, SAVINGS, 1'250'00, "DEPOSITO DE AHORROS"},
    Transfer{SAVINGS, CASH, 300'50, "RETIRO DE AHORROS"},
    Transfer{BANKS, CASH, 800'00, "DEPOSITO EN BANCO ANDINO"},
};

// Stores the accounts that the transfers name. An account added to TRANSFERS has to be added here
// too.
void set_up_ledger(Host& host) {
  for (const auto& [number, name] :
       {std::pair{CASH, "CAJA"}, {BANKS, "BANCOS"}, {SAVINGS, "AHORROS DE SOCIOS"}}) {
    LedgerAccountRecord account;
    account.company_code = "0001";
    account.account_number = number;
    account.account_name = name;
    host.store<LedgerAccountFile>(account);
  }
  // Type R is the voucher type that post_the_day passes to VORPT29A and that check_posted_summary
  // looks for, so the three must agree.
  host.store<VoucherCounterFile>({"0001", "000", TODAY.year(), "R", "RESUMEN", {}, 63, {}});
}

// One record serves all the entries. What is set before the loop stays the same throughout;
// number, text and amount change with the transfer, account and side with each entry.
void record_entries(Host& host) {
  JournalRecord entry;
  entry.company_code = "0001";
  entry.currency_code = NATIONAL_CURRENCY;
  entry.office_code = entry.second_office_code = ENTRY_WITHOUT_OFFICE;
  entry.entry_date = TODAY;
  entry.voucher_type = "C";
  for (const Transfer& transfer : TRANSFERS) {
    // Raised once per transfer, so that its debit and its credit share a voucher number.
    ++entry.journal_voucher_number;
    entry.entry_text = transfer.text;
    entry.amount = transfer.amount;
    for (const auto& [account, side] :
         {std::pair{transfer.debited, ENTRY_DEBIT}, {transfer.credited, ENTRY_CREDIT}}) {
      entry.ledger_account_number = account;
      entry.debit_credit = side;
      host.store<JournalWorkFile>(entry);
    }
  }
}

void check_posted_summary(Host& host) {
  Cents debits = 0;
  Cents credits = 0;
  FileModule<AccountingJournalFile> posted{host.common_area()};
  // Starts from a blank key and goes on with get_next until a status other than success ends the
  // scan.
  auto entry = blank<JournalRecord>();
  for (Status status = posted.get_greater_or_equal(entry); status == BTR_STATUS_SUCCESS;
       status = posted.get_next(entry)) {
    // Entries of other voucher types, such as the C of the day's own entries, would blur the
    // totals of the summary.
    if (entry.voucher_type != "R") continue;
    (entry.debit_credit == ENTRY_DEBIT ? debits : credits) += entry.amount.value();
  }
  posted.close();

  // The quotient gives the units and Digits<2> the last two digits: 235050 becomes 2350.50.
  const auto money = [](Cents cents) {
    return std::to_string(cents / 100) + '.' + std::string{Digits<2>{cents}};
  };
  // Without the test for zero, a journal with no summary would pass, as 0 equals 0.
  host.expect(debits != 0 && debits == credits, "posted debits that equal the credits");
  host.done("DRALA02",
            "holds the summary: debits " + money(debits) + ", credits " + money(credits));
}

}  // namespace

// The order matters: the ledger and the entries must exist before the first report, and the
// listing, summary and preview must run before VORPT29A, which deletes the journal. The check
// comes last because it reads what was posted.
void post_the_day(Host& host) {
  set_up_ledger(host);
  record_entries(host);

  // The modules take pointers, so even constant arguments need variables. The title travels in the
  // common area and is set anew before each report.
  CommonArea& area = host.common_area();
  Date today = TODAY;
  Date no_date;
  Text<1> every_currency = "3";
  Text<1> no = "N";
  area.option_title = "MOVIMIENTO CONTABLE";
  VORPT26A(&area, &today, &every_currency, &no_date, &every_currency, &no_date, &every_currency,
           &no_date, &every_currency, &no, &no);
  host.report_done("VORPT26A", "listed the journal");

  Text<3> every_office = "000";
  Digits<8> every_operator;
  area.option_title = "CUENTAS PRINCIPALES";
  VORPT27A(&area, &no, &every_office, &every_operator);
  host.report_done("VORPT27A", "summarised it by account");

  area.option_title = "RESUMEN PREVIO";
  VORPT28A(&area, &no, &every_office, &every_operator);
  host.report_done("VORPT28A", "previewed its posting");

  Text<1> post = "S";
  Text<1> entries_and_summary = " ";
  Text<1> summary_voucher_type = "R";
  area.option_title = "RESUMEN DEFINITIVO";
  VORPT29A(&area, nullptr, &post, &entries_and_summary, &summary_voucher_type, &no);
  host.report_done("VORPT29A", "posted and deleted it");
  host.show_last_report();

  check_posted_summary(host);
}

}  // namespace treasury::example
