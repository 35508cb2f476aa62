// What the tests of the daily cash report share: a plain movement, the call, and its lines.
#pragma once

#include <algorithm>

#include "records/cash_movement_record.h"
#include "tests/support/spool.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {

/// Kind is "module/operation". Income in cash at office 001 on 5 March 2024, by cashier 11.
inline CashMovementRecord movement(std::string_view kind, std::vector<Cents> amounts = {}) {
  CashMovementRecord record;
  record.company_code = "0001";
  record.office_code = "001";
  record.movement_date = "20240305";
  record.cashier_code = "00000011";
  record.currency_code = "000";
  record.module_code = kind.substr(0, 3);
  record.cash_operation_code = kind.substr(4);
  record.income_expense = "1";
  record.counterpart_module = "001";
  record.loan_key_text = "0654321";
  record.concept_code = "0010";
  record.concept_code_2 = "0000";
  record.payment_form = "3";
  record.loan_key_code = "2304";
  record.loan_key_number = "900078";
  record.saver_key_code = "005";
  record.client_code = "00000123";
  record.saver_key_suffix = "7";
  record.operation_reference = "000101";
  record.movement_description = "GLOSA";
  record.bank_code = "002";
  record.account_number = "19100428170551234567";
  record.check_number = "0000000000";
  std::ranges::copy(amounts, record.amount.begin());
  return record;
}

/// A text whose last character stands in `column`.
inline Cell ending_at(std::size_t column, std::string_view text) {
  return {column + 1 - text.size(), text};
}

/// Columns `first` to `last` of an entry of `lines()`, without the blanks around them.
inline std::string columns(const std::string& line, std::size_t first, std::size_t last) {
  const std::string text{
      without_trailing_blanks(Text<303>{line}.part(first + 3, last + 1 - first))};
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

inline Strings lines_with(const Strings& lines, std::string_view text) {
  Strings found;
  std::ranges::copy_if(lines, std::back_inserter(found),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
  return found;
}

/// Those columns of every line that holds `text`.
inline Strings columns_of(const Strings& lines, std::string_view text, std::size_t first,
                          std::size_t last) {
  Strings found = lines_with(lines, text);
  for (std::string& line : found) line = columns(line, first, last);
  return found;
}

/// A record of another module, spelt by its positions.
template <class File>
typename File::Record record_with(std::initializer_list<Cell> cells) {
  return from_text<typename File::Record>(text_with(cells));
}

class DailyCashTest : public TreasuryTest {
 protected:
  Strings report() {
    VORPT23A(&common_area, &date_from, &date_to, &per_cashier, &export_flag, &office);
    return last_job(common_area).lines();
  }

  /// The report of a file that holds nothing but these movements.
  Strings report_of(std::vector<CashMovementRecord> movements) {
    catalogue("VORPA15", R"(D:\CAJA)" + std::to_string(++files_), sizeof(CashMovementRecord));
    store<CashMovementFile>(std::move(movements));
    return report();
  }

  Date date_from = "00000000";
  Date date_to = "00000000";
  Text<1> per_cashier = "N";
  Text<1> export_flag = "N";
  Text<3> office = "000";

 private:
  int files_ = 0;
};

}  // namespace treasury::test
