// The banks, accounts and records that the listings' tests list.
#pragma once

#include "records/bank_account_record.h"
#include "records/bank_movement_record.h"
#include "records/bank_record.h"
#include "records/check_delivery_record.h"
#include "records/currency_record.h"
#include "records/voided_check_record.h"
#include "records/voided_voucher_record.h"
#include "tests/support/spool.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {

/// Bank "002" is BANCO ANDINO; bank "007" is not on file.
inline constexpr BankAccountKey SOLES{"0001", "002", "191-SOLES"};      // of all offices
inline constexpr BankAccountKey DOLLARS{"0001", "002", "193-DOLARES"};  // office 2, "US$"
// The fixture's constructor stores no account under this key, so records filed on it have no
// account to find.
inline constexpr BankAccountKey NOT_ON_FILE{"0001", "002", "195-CERRADA"};
inline constexpr BankAccountKey EUROS{"0001", "007", "700-EUROS"};  // office 3, currency unknown
// Bank and account number equal those of DOLLARS. A group break or an account lookup that left out
// the company would mix the two, which several selection tests depend on.
inline constexpr BankAccountKey LATER_COMPANY{"0002", "002", "193-DOLARES"};  // office 3

// Copies the three key fields, which these record types name alike, and leaves the others as the
// record's own construction sets them.
template <class Record>
Record record_of(const BankAccountKey& account) {
  Record record;
  record.company_code = account.company_code;
  record.bank_code = account.bank_code;
  record.account_number = account.account_number;
  return record;
}

// The defaults make a movement that the issued-checks listing prints. A kind of "2" or "3" is
// passed over by it, and an amount of 100 cents prints as 1.00.
inline BankMovementRecord issued(const BankAccountKey& account, const Date& date, int number,
                                 Cents amount = 100, std::string_view reference = "",
                                 std::string_view kind = "1") {
  auto movement = record_of<BankMovementRecord>(account);
  movement.movement_date = date;
  movement.movement_kind = kind;
  movement.document_number = Digits<10>{number};
  movement.amount = amount;
  movement.reference_text = reference;
  return movement;
}

inline CheckDeliveryRecord delivered(const BankAccountKey& account, const Date& date, int number) {
  auto delivery = record_of<CheckDeliveryRecord>(account);
  delivery.check_number = Digits<10>{number};
  delivery.delivery_date = date;
  delivery.delivered_to = "MARIA DEL CARMEN QUISPE HUAMAN";
  delivery.identity_document = "PASAPORTE 1234567890";
  return delivery;
}

// The default status "2" is the one that gets listed. The date is a number here, 20240310, where
// the other builders take a Date.
inline VoidedCheckRecord voided(const BankAccountKey& account, int date, int number,
                                std::string_view status = "2", std::string_view reason = "",
                                std::int64_t replacement = 0) {
  auto check = record_of<VoidedCheckRecord>(account);
  check.check_number = Digits<10>{number};
  check.void_status = status;
  check.void_reason = reason;
  check.replacement_check_number = replacement;
  check.void_date = date;
  return check;
}

// The values are matched by position, so a change to the record's field order must be followed
// here.
inline VoidedVoucherRecord voucher(std::string_view company, std::int64_t number, const Date& date,
                                   std::string_view reason = "", std::int64_t replacement = 0) {
  return {company, number, date, reason, replacement, {}};
}

// Each test starts with the bank, account and currency files written by the constructor and adds
// its own movements, deliveries or voided checks. A listing is then run through list() and its job
// reduced by outline().
class ListingFixture : public TreasuryTest {
 protected:
  using Entry = std::int32_t (*)(void*, void*, void*);

  ListingFixture() {
    BankRecord bank;
    bank.bank_code = "002";
    bank.bank_name = "BANCO ANDINO";
    store<BankFile>({bank});
    // Office "0000" opens SOLES to every office filter. Currency "009" has no currency record, and
    // "000" needs none, since it prints as "S/.".
    store<BankAccountFile>({account(SOLES, "000", "0000"), account(DOLLARS, "001", "0002"),
                            account(EUROS, "009", "0003"), account(LATER_COMPANY, "000", "0003")});
    store<CurrencyFile>({{"0001", "001", "DOLARES", "US$", {}}});
  }

  /// Lists from 5 March to 10 April 2024 unless told otherwise.
  SpooledJob list(Entry listing, Date from = "20240305", Date to = "20240410") {
    // The dates are this call's own copies and are passed by address. A listing cut short by a
    // failed read also returns 0, so the result alone does not tell that the job is complete.
    EXPECT_EQ(listing(&common_area, &from, &to), 0);
    return last_job(common_area);
  }

  /// A check listing in short: "page 1" for a heading, "17" for check 17, "count 2", and "more"
  /// for a continuation line.
  static Strings outline(const SpooledJob& job) {
    Strings outline;
    const Strings texts = job.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string& text = texts[i];
      // Carriage control "99" marks the first of the eight lines of a heading, and that line ends
      // in the page number.
      if (job.records[i].line.carriage_control == "99") {
        outline.push_back("page " + text.substr(text.rfind(' ') + 1));
        // With the loop's own increment this passes all eight heading lines, so the next line
        // looked at is the first one of the body.
        i += 7;
      } else if (const auto label = text.find("No. DE"); label != std::string::npos) {
        // The number stands after the label and its colon, 28 characters from "No. DE". stoi skips
        // the blanks and would stop at a thousands comma, so this suits counts below 1,000.
        outline.push_back("count " + std::to_string(std::stoi(text.substr(label + 28))));
      } else {
        // A check's own line begins in the first column, a continuation with a blank. The number
        // fills ten places from offset 52, and stoi drops its leading zeros.
        outline.push_back(text[0] == ' ' ? "more" : std::to_string(std::stoi(text.substr(52, 10))));
      }
    }
    return outline;
  }

 private:
  static BankAccountRecord account(const BankAccountKey& key, std::string_view currency,
                                   std::string_view office) {
    auto record = record_of<BankAccountRecord>(key);
    record.currency_code = currency;
    record.office_code = office;
    return record;
  }
};

}  // namespace treasury::test
