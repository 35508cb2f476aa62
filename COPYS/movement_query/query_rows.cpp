// The movement kinds as a query names, counts and totals them.
#include "COPYS/movement_query/query_rows.h"

#include <algorithm>
#include <array>

namespace treasury {
namespace {

// Turns a stored movement into the two things a query yields: a row for the temporary file and a
// share of the caller's running figures. Row and figures both take the amount through
// signed_amount, so a credit carries its minus in either place. MovementQuery writes the row first
// and calls add_to_figures only when that write has succeeded.
struct KindName {
  std::string_view kind;
  std::string_view abbreviation;
};

constexpr KindName CHE{MOVEMENT_KIND_CHECK, "CHE"};
constexpr KindName TEL{"2", "TEL"};
constexpr KindName EFE{"3", "EFE"};
constexpr KindName COM{"4", "COM"};
constexpr KindName REI{"5", "REI"};
constexpr KindName IDE{"7", "IDE"};

std::string_view kind_abbreviation(const BankMovement& movement) {
  for (const KindName& name : {CHE, TEL, EFE, COM, REI, IDE}) {
    if (movement.movement_kind == name.kind) return name.abbreviation;
  }
  // A kind outside the six still gets its row, only without an abbreviation.
  return {};
}

Cents signed_amount(const BankMovement& movement) {
  const Cents amount = movement.amount.value();
  // Only the credit code turns the sign: a credit of 250 becomes -250, and any other code leaves
  // 250.
  return movement.debit_credit == MOVEMENT_CREDIT ? -amount : amount;
}

/// The figures that are one kind's own.
struct KindFigures {
  std::string_view kind;
  QueryCount* count;
  PackedAmount* credit_total;
  PackedAmount* debit_total;  ///< Null when the kind's debits enter no total.
};

}  // namespace

void add_to_figures(const QueryFigures& figures, const BankMovement& movement) {
  const Cents amount = signed_amount(movement);
  // Stands before the choice of kind, so that TEL and REI movements enter the balance although no
  // count takes them.
  figures.query_balance += amount;

  // COM and IDE share a count and a credit total, but IDE debits have no total. A COM debit of 100
  // and an IDE debit of 40 add 2 to com_ide_count, 100 to com_total_1 and all_total_1, and 140 to
  // the balance.
  const std::array<KindFigures, 4> counted_kinds{{
      {CHE.kind, &figures.che_count, &figures.che_total_2, &figures.che_total_1},
      {EFE.kind, &figures.efe_count, &figures.efe_total_2, &figures.efe_total_1},
      {COM.kind, &figures.com_ide_count, &figures.com_ide_total_2, &figures.com_total_1},
      {IDE.kind, &figures.com_ide_count, &figures.com_ide_total_2, nullptr},
  }};
  const auto own =
      std::ranges::find(counted_kinds, movement.movement_kind.view(), &KindFigures::kind);
  if (own == counted_kinds.end()) return;

  ++*own->count;
  ++figures.kinds_count;
  if (movement.debit_credit == MOVEMENT_CREDIT) {
    *own->credit_total += amount;
    figures.all_total_2 += amount;
  } else if (movement.debit_credit == MOVEMENT_DEBIT && own->debit_total != nullptr) {
    *own->debit_total += amount;
    figures.all_total_1 += amount;
  }
}

MovementQueryRecord query_record_of(const BankMovement& movement) {
  const Date& date = movement.movement_date;
  MovementQueryRecord record;
  record.query_date = Text<8>::joined({date.day(), date.month(), date.year()});
  record.kind_abbreviation = kind_abbreviation(movement);
  record.document_number = movement.document_number;
  record.document_extension = movement.document_extension;
  record.secondary_text = movement.secondary_text;
  record.reference_text = movement.reference_text;
  record.auxiliary_code = movement.auxiliary_code;
  record.query_amount = signed_amount(movement);
  record.grouping_text = movement.grouping_text;
  return record;
}

SecondMovementQueryRecord query_record_of(const SecondBankMovementRecord& movement) {
  // The reference to the common part selects the other overload; passing the movement itself would
  // call this function again without end.
  const BankMovement& common_part = movement;
  return {query_record_of(common_part), movement.extension_text};
}

}  // namespace treasury
