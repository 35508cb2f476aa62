// The fixture of the accounting tests: a small ledger with its names, and a day's journal.
#pragma once

#include <algorithm>
#include <sstream>

#include "COPYS/look_up/look_up.h"
#include "records/currency_record.h"
#include "records/journal_record.h"
#include "records/ledger_account_record.h"
#include "records/office_record.h"
#include "records/operator_record.h"
#include "records/sector_destination_record.h"
#include "records/voucher_counter_record.h"
#include "tests/support/spool.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {

// Turns short lists of entries into journal records, and gives the accounting tests stored names
// to print and ways to read what was printed. A test fills the journal with record(), runs a
// program, and then reads the last spooled job through lines(), outline() or headings().
// Interceptors from failing() and watch_start() stand between the program and its modules for as
// long as they live. All of it works on the one common area, whose company record() changes while
// it inserts.
struct Entry {
  std::string_view company = "0001";
  std::string_view currency = "000";
  std::string_view office = "001";
  std::string_view second_office = "001";
  int sector = 1;
  int destination = 2;
  std::string_view date = "20240304";
  std::string_view type = "C";
  int voucher = 1;
  std::string_view account = "1101";
  int cost_centre = 0;
  std::string_view side = "1";
  Cents amount = 1'00;
  int user = 7;
  std::string_view amount_bytes = {};  ///< Where not empty, the amount's 8 bytes in its place.

  JournalRecord record() const {
    JournalRecord entry;
    entry.company_code = company;
    entry.currency_code = currency;
    entry.office_code = office;
    entry.second_office_code = second_office;
    entry.sector_code = sector;
    entry.destination_code = destination;
    entry.entry_date = date;
    entry.voucher_type = type;
    entry.journal_voucher_number = voucher;
    entry.ledger_account_number = account;
    entry.cost_centre_code = cost_centre;
    entry.debit_credit = side;
    entry.entry_text = "GLOSA";
    // Given bytes go in as they are, so a test can store an amount that is no valid packed number;
    // otherwise the cents are packed.
    entry.amount =
        amount_bytes.empty() ? PackedAmount{amount} : from_text<PackedAmount>(amount_bytes);
    entry.entry_user_number = user;
    // A marker that shows whether a later record was built from this one: the posting tests look
    // for it in the summary entries.
    entry.unused_187 = "CARRIED";
    return entry;
  }
};

/// Two sound vouchers, a gap, a voucher 10.00 short on an unknown account, and one in dollars.
// clang-format off
inline const std::vector<Entry> DAY{
    {.voucher = 5, .account = "1101", .side = "1", .amount = 100'00},
    {.voucher = 5, .account = "2102", .side = "2", .amount = 100'00},
    {.voucher = 6, .account = "1101", .side = "1", .amount = 1'234'50, .user = 8},
    {.voucher = 6, .account = "2102", .side = "2", .amount = 1'234'50, .user = 8},
    {.voucher = 9, .account = "1101", .side = "2", .amount = 40'00},
    {.voucher = 9, .account = "9999", .cost_centre = 12, .side = "1", .amount = 30'00},
    {.currency = "001", .office = "002", .second_office = "002", .date = "20240305", .type = "D",
     .account = "1101", .side = "1", .amount = 20'00},
    {.currency = "001", .office = "002", .second_office = "002", .date = "20240305", .type = "D",
     .account = "2102", .side = "2", .amount = 20'00},
};
// clang-format on

inline Strings operator+(Strings left, const Strings& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

/// The text's words, one blank between them.
inline std::string words_of(std::string_view text) {
  std::istringstream stream{std::string{text}};
  std::string words;
  for (std::string word; stream >> word;) words += (words.empty() ? "" : " ") + word;
  return words;
}

inline std::string right_aligned(std::string_view text, std::size_t width) {
  // The text must not be longer than the width: the subtraction is unsigned and would wrap round
  // to a huge count. "30.00" in 17 places gets 12 blanks before it.
  return std::string(width - text.size(), ' ') + std::string{text};
}

// Tests rely on what is left out here as much as on what is stored. Account 9999, office 003 and
// currency 999 have no record, so a report has to print its own notice or the bare code for them.
class AccountingTest : public TreasuryTest {
 protected:
  AccountingTest() {
    store<LedgerAccountFile>({ledger_account_preset("0001", "1101", "CAJA"),
                              ledger_account_preset("0001", "2102", "AHORROS")});
    store<CurrencyFile>({{"0001", "001", "DOLARES", "US$", {}}});
    store<OfficeFile>(
        {{"0001", "001", "CENTRO", {}, "001", {}}, {"0001", "002", "NORTE", {}, "020", {}}});
    store<OperatorFile>({{7, "ANA QUISPE", {}}});
    store<SectorDestinationFile>({{"0001", 1, 2, "VENTANILLA", {}}});
    // The next number drawn is the counter plus one: 100 for office 001's R vouchers. Office 002
    // goes from 1,000,006 to 1,000,007, of which the voucher keeps six digits, 000007. The posting
    // tests read office 001's R counter by its position, second in the file.
    store<VoucherCounterFile>({{"0001", "001", 2024, "C", "CAJA", {}, 9, {}},
                               {"0001", "001", 2024, "R", "RESUMEN", {}, 99, {}},
                               {"0001", "002", 2024, "R", "RESUMEN", {}, 1'000'006, {}}});
  }

  /// Each entry as its own company, or the journal's module would pass it over.
  void record(const std::vector<Entry>& entries) {
    FileModule<JournalWorkFile> journal{common_area, OPEN_MODE_NORMAL};
    for (const Entry& entry : entries) {
      JournalRecord record = entry.record();
      common_area.company_code = entry.company;
      EXPECT_EQ(journal.insert(record), BTR_STATUS_SUCCESS);
    }
    // The names above are stored under company 0001, so the program under test has to run as that
    // company whatever the last entry's was.
    common_area.company_code = "0001";
    journal.close();
  }

  Strings lines() { return last_job(common_area).lines(); }

  /// The last report's words: for each page "#" and its two group lines, then its other lines.
  Strings outline() {
    Strings outline;
    int in_page = 0;
    for (const std::string& line : lines()) {
      in_page = line.starts_with("99") ? 1 : in_page + 1;
      const std::string words = words_of(line.substr(3));
      if (in_page == 4) outline.push_back("# " + after_title(words));
      if (in_page == 5 && !words.empty()) outline.back() += ", " + words;
      if (in_page > 10 && !words.empty()) outline.push_back(words);
    }
    return outline;
  }

  Strings headings() {
    Strings headings = outline();
    std::erase_if(headings, [](const std::string& line) { return !line.starts_with('#'); });
    return headings;
  }

  /// Has a module answer `status` to the `nth` request with `operation`, or to all of them.
  static Interceptor failing(const char* module, Operation operation, Status status, int nth = 0) {
    return Interceptor{module, [=, count = 0](Call& call) mutable {
                         // The count moves only when the operation matches, because the test
                         // before it short-circuits. With nth 3, the first two such requests are
                         // forwarded, the third is answered here without reaching the module, and
                         // later ones are forwarded again.
                         if (operation_of(call.at<OperationCode>(1)) != operation ||
                             (++count != nth && nth != 0)) {
                           return call.forward();
                         }
                         // The status is followed by the key number and the open mode, so it is
                         // third from the end however many arguments come before it: for TRANSAC's
                         // five, index 2.
                         call.at<StatusCode>(call.arguments.size() - 3) = status;
                       }};
  }

  /// Notes the key number, the open mode and the key of the journal's first read.
  static Interceptor watch_start(std::string& start) {
    // Holds a reference to the caller's string, which has to outlive the interceptor. Each further
    // read of this kind overwrites it, so after several runs it tells of the latest.
    return Interceptor{"VORPA11", [&start](Call& call) {
                         if (call.text(1) == "00009") {
                           const auto key = call.at<KeyNumber>(11).value();
                           // The key buffers follow one another from argument 2, so key 4 is
                           // argument 6. Key 0 is cut after 69 characters; the limit of 99 leaves
                           // key 4's 66 whole.
                           start = std::string{call.text(11)} + std::string{call.text(12)} +
                                   std::string{call.text(2 + key).substr(0, key == 0 ? 69 : 99)};
                         }
                         call.forward();
                       }};
  }

  static std::string zeros(std::size_t count) { return std::string(count, '0'); }
  static std::string blanks(std::size_t count) { return std::string(count, ' '); }

 private:
  static std::string after_title(const std::string& words) {
    // Cuts after the first ending found, so "CONSISTENCIA EN SOLES DEL 04/03/2024" gives "SOLES
    // DEL 04/03/2024". Words with neither ending come back unchanged.
    for (const std::string_view end : {"TESORERIA ", "CONSISTENCIA EN "}) {
      if (const auto at = words.find(end); at != std::string::npos) {
        return words.substr(at + end.size());
      }
    }
    return words;
  }
};

}  // namespace treasury::test
