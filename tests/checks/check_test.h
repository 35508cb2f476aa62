// The fixture of the check tests: one account, one unprinted check, and an eye on the printers.
#pragma once

#include <initializer_list>

#include "records/bank_account_record.h"
#include "records/check_data_record.h"
#include "records/loan_accounting_entry_record.h"
#include "records/print_request.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {

/// A line without its trailing blanks, from texts at their 1-based columns.
inline std::string line_of(std::initializer_list<std::pair<std::size_t, std::string_view>> texts) {
  Text<500> line;
  for (const auto& [column, text] : texts) line.put(column, text);
  return std::string{line.trimmed()};
}

/// Takes the print services' place.
class PrintingTest : public TreasuryTest {
 protected:
  struct Sent {
    std::string service;
    PrintRequest request;
    Digits<4> printer_width;
  };

  static void write_model(std::string_view name, const Strings& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_file(R"(D:\keld\modelos\)" + std::string{name}, bytes);
  }

  /// The lines sent since they were last taken, "<end>" for the end of a job.
  Strings take_printed() {
    Strings lines;
    for (const Sent& each : std::exchange(sent, {})) {
      const bool is_end = each.request.print_function == "98";
      lines.emplace_back(is_end ? "<end>" : Text<240>{each.request.line_text}.trimmed());
    }
    return lines;
  }

  /// The message of the run's failure, empty when it did not fail. Clears both.
  std::string take_failure() {
    const bool failed = std::exchange(common_area.error_flag, "0") == "1";
    const Text<200> message = std::exchange(common_area.message_text, "");
    EXPECT_EQ(failed, !message.is_blank());
    return std::string{message.trimmed()};
  }

  std::vector<Sent> sent;

  /// A "?" shows every byte that a program leaves alone.
  PrintRequest request = filled_with<PrintRequest>('?');

 private:
  Interceptor watch(const char* service) {
    return {service, [this, service](Call& call) {
              sent.push_back({service, call.at<PrintRequest>(1), common_area.printer_width});
            }};
  }

  Interceptor print_service_ = watch("Impresoras");
  Interceptor other_print_service_ = watch("Impresoras-No-Api");
};

class CheckTest : public PrintingTest {
 protected:
  static constexpr const char* WORDS = "MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100";

  CheckTest() {
    check = from_text<CheckDataRecord>(
        Text<149>::joined({"0001N20240305002", Text<20>{"191-555"}, "0000000077", Text<20>{},
                           Text<50>{"ANA TORRES"}, "000000000123450", Text<15>{}, "000"}));
    BankAccountRecord account;
    account.company_code = "0001";
    account.bank_code = "002";
    account.account_number = "191-555";
    account.layout_model_name = "CHEQUE";
    store<BankAccountFile>({account});
    store<BankMovementFile>({movement("0000000077")});
  }

  static BankMovementRecord movement(std::string_view number, std::string_view extension = "") {
    BankMovementRecord record;
    record.company_code = "0001";
    record.bank_code = "002";
    record.account_number = "191-555";
    record.movement_date = "20240305";
    record.movement_kind = "1";
    record.document_number = number;
    record.document_extension = extension;
    record.printed_flag = "N";
    return record;
  }

  /// A loan entry of the check, with more fields at their positions.
  static LoanAccountingEntryRecord loan_entry(
      std::initializer_list<std::pair<std::size_t, std::string_view>> fields) {
    Text<629> entry = "0001";
    entry.put(581, "002191-555             0000000077");
    for (const auto& [position, text] : fields) entry.put(position, text);
    return from_text<LoanAccountingEntryRecord>(entry);
  }

  static LoanAccountingEntryRecord voucher_entry(std::string_view account, std::string_view side,
                                                 PackedAmount amount) {
    return loan_entry({{58, "002"}, {100, account}, {134, side}, {170, text_of(amount)}});
  }

  static void use_model(const Strings& lines) { write_model("CHEQUE", lines); }

  void name_model(std::string_view name) {
    FileModule<BankAccountFile> accounts{common_area, OPEN_MODE_NORMAL};
    accounts.close();
    BankAccountRecord account;
    accounts.request(BTR_GET_FIRST, account, 0);
    account.layout_model_name = name;
    ASSERT_EQ(accounts.update(account), BTR_STATUS_SUCCESS);
  }

  void print_check() { VORPT10A(&common_area, &check, &request); }
  void print_loan_check() { VORPT10A1(&common_area, &check, &request, &markup_name); }

  /// The printed flags of all movements, by number.
  std::string marks() {
    std::string flags;
    for (const auto& record : records_of<BankMovementFile>()) flags += record.printed_flag;
    return flags;
  }

  CheckDataRecord check;
  Text<37> markup_name;
};

}  // namespace treasury::test
