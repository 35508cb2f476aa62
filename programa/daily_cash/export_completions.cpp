// Finds a cash movement in the files of the module that it comes from.
#include "programa/daily_cash/export_completions.h"

#include "COPYS/editing/picture.h"
#include "platform/file_module.h"
#include "records/foreign_exchange_record.h"
#include "records/loan_reference_record.h"
#include "records/savings_document_record.h"
#include "records/savings_movement_record.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;
using ExportLine = CashMovementExportRecord;

// Leading zeros print as blanks, so the numbers stand at the right of their fields.
constexpr Picture MOVEMENT_NUMBER{"ZZZZZZZZ"};
constexpr Picture SAVINGS_CODE{"ZZ"};
constexpr std::string_view DEFAULT_DOCUMENT_CODE = "025";

/// The export holds a foreign-exchange amount with one decimal place more than its module does.
constexpr std::int64_t EXCHANGE_AMOUNT_SHIFT = 10;

// `READ_ON` passes over a record that is not the one wanted, while `STOP` says that no later
// record can be it either.
enum Verdict { MATCH, READ_ON, STOP };

/// Reads from the key on until `judge` has seen enough. True when `record` is the match.
template <class File, class Judge, class... Key>
bool search(CommonArea& common_area, typename File::Record& record, const Judge& judge,
            const Key&... key) {
  // `record` carries the start key in, unless `key` gives one, and then each record read. The
  // judges look at it by reference, so the caller must pass the very record that its judge
  // captures. After false it holds whatever was read last, and none of it may go into the line.
  // End of file, like any status but success, counts as no match.
  FileModule<File> file{common_area};
  for (Status status = file.get_greater_or_equal(record, key...); status == BTR_STATUS_SUCCESS;
       status = file.get_next(record)) {
    if (const Verdict verdict = judge(); verdict != READ_ON) return verdict == MATCH;
  }
  return false;
}

/// The lowest value of the last segments of a start key.
template <std::size_t... N>
void fill_with_zeros(Text<N>&... segments) {
  ((segments = Text<N>::filled('0')), ...);
}

/// The other modules' client and loan numbers are one digit shorter than a movement's.
bool fits_shorter_number(std::string_view number) {
  // 01234567 fits and 11234567 does not. The judges stop at once on a number that does not fit, so
  // that it cannot pass for a shorter one that lacks its first digit.
  return number.starts_with('0');
}

bool is_same_loan(const LoanKey& loan, const Movement& movement) {
  return fits_shorter_number(movement.loan_key_text) && text_of(loan) == text_of(loan_of(movement));
}

void complete_from_savings_movement(CommonArea& common_area, const Movement& movement,
                                    ExportLine& line) {
  const SavingsAccountKey wanted = savings_account_of(movement);
  auto found = blank<SavingsMovementRecord>();
  found.account = wanted;
  found.movement_date = movement.movement_date;
  // Zeros in the segments after the date make the search begin at the first movement of that day,
  // whatever its sequence.
  fill_with_zeros(found.key_sequence, found.account_office_code, found.key_end);
  const auto judge = [&] {
    // The record holds an office code apart from its account key, and that one decides whether the
    // account is the wanted one. The exchange is made in a copy, so `found` stays as the file gave
    // it.
    SavingsAccountKey account = found.account;
    account.office_code = found.account_office_code;
    if (!fits_shorter_number(movement.client_code) || text_of(account) != text_of(wanted) ||
        found.movement_date > movement.movement_date) {
      return STOP;
    }
    // An earlier date can still turn up under an account key that differs in its own office code
    // alone, so it is passed over and does not end the search.
    if (found.movement_date < movement.movement_date) return READ_ON;
    return found.operation_reference == movement.operation_reference ? MATCH : READ_ON;
  };
  // Without a match the line keeps its three savings fields as they were.
  if (!search<SavingsMovementFile>(common_area, found, judge)) return;
  line.movement_number = MOVEMENT_NUMBER.edit(found.export_number.value());
  line.savings_code = SAVINGS_CODE.edit(found.export_code.value());
  line.savings_text = found.export_text;
}

void complete_from_savings_document(CommonArea& common_area, const Movement& movement,
                                    ExportLine& line) {
  auto document = filled_with<SavingsDocumentRecord>('0');
  document.account = savings_account_of(movement);
  document.document_number = movement.check_number;
  document.document_code = DEFAULT_DOCUMENT_CODE;
  // The status is not looked at, because the line gets a document code either way: with the
  // default still in the record it becomes 0025.
  FileModule<SavingsDocumentFile>{common_area}.get_equal(document);
  line.savings_document_code = Text<4>::joined({"0", document.document_code});
}

void complete_from_loan_movement(CommonArea& common_area, const Movement& movement,
                                 ExportLine& line) {
  auto found = blank<LoanMovementRecord>();
  found.loan = loan_of(movement);
  found.movement_date = movement.movement_date;
  // The operation reference is part of the key, but it is filled with zeros like the sequence,
  // whose value the movement does not give. The judge therefore compares the reference record by
  // record through the day.
  fill_with_zeros(found.key_sequence, found.operation_reference, found.key_end);
  const auto judge = [&] {
    if (!is_same_loan(found.loan, movement) || found.movement_date > movement.movement_date) {
      return STOP;
    }
    return found.operation_reference == movement.operation_reference ? MATCH : READ_ON;
  };
  if (!search<LoanMovementFile>(common_area, found, judge)) return;
  line.movement_number = MOVEMENT_NUMBER.edit(found.export_number.value());
}

void complete_from_loan_reference(CommonArea& common_area, const Movement& movement,
                                  ExportLine& line) {
  // This search goes by a key of its own, loan and date, so the record itself can start out blank.
  // It begins on the movement's day, and any other date ends it.
  const LoanReferenceDateKey key{loan_of(movement), movement.movement_date, Text<6>::filled('0')};
  auto found = blank<LoanReferenceRecord>();
  const auto judge = [&] {
    if (!is_same_loan(found.loan, movement) || found.movement_date != movement.movement_date) {
      return STOP;
    }
    return found.operation_reference == movement.operation_reference ? MATCH : READ_ON;
  };
  if (!search<LoanReferenceFile>(common_area, found, judge, key)) return;
  line.related_reference = found.related_reference;
}

/// A record whose amount is not a packed number gives the line no figure at all: false.
bool complete_from_foreign_exchange(CommonArea& common_area, const Movement& movement,
                                    ExportLine& line) {
  auto found = blank<ForeignExchangeRecord>();
  found.company_code = movement.company_code;
  found.movement_date = movement.movement_date;
  found.currency_code = movement.currency_code;
  fill_with_zeros(found.key_end);
  const auto judge = [&] {
    if (found.company_code != movement.company_code ||
        found.movement_date != movement.movement_date) {
      return STOP;
    }
    // Another currency does not end the search. It reads on through the rest of the company's day,
    // and stops when the company or the date changes.
    if (found.currency_code != movement.currency_code) return READ_ON;
    return found.operation_reference == movement.operation_reference ? MATCH : READ_ON;
  };
  // Finding no exchange record is no failure: the line goes out without the customer's details.
  if (!search<ForeignExchangeFile>(common_area, found, judge)) return true;
  // This test comes before the first assignment, so a false answer leaves the line untouched.
  if (!found.amount.is_valid()) return false;
  // An amount of 1234 in the module becomes 12340 in the export.
  line.exchange_amount = found.amount.value() * EXCHANGE_AMOUNT_SHIFT;
  line.customer_document_type = found.document_type;
  line.customer_document_number = found.document_number;
  line.customer_name = found.customer_name;
  line.exchange_flag = found.export_flag;
  return true;
}

}  // namespace

// A savings movement with code 20 and a loan movement with code 13 pass through two steps each,
// which fill different fields, so neither undoes the other. Only a foreign-exchange movement can
// give false. A movement of a module not named here leaves the line as it is and gives true.
bool complete_from_source_module(CommonArea& common_area, const Movement& movement,
                                 ExportLine& line) {
  if (movement.module_code == SAVINGS) complete_from_savings_movement(common_area, movement, line);
  if (is(movement, {SAVINGS, "20"})) complete_from_savings_document(common_area, movement, line);
  if (movement.module_code == LOANS) complete_from_loan_movement(common_area, movement, line);
  if (is(movement, {LOANS, "13"})) complete_from_loan_reference(common_area, movement, line);
  if (movement.module_code == FOREIGN_EXCHANGE) {
    return complete_from_foreign_exchange(common_area, movement, line);
  }
  return true;
}

}  // namespace treasury::daily_cash
