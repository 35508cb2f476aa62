// The five layouts of the detail lines.
#include "programa/daily_cash/detail_lines.h"

#include "programa/daily_cash/look_ups.h"
#include "programa/daily_cash/payment_columns.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;
using Name = Text<25>;

constexpr Picture TWO_DIGITS{"ZZ"};
constexpr Picture FIVE_DIGITS{"ZZZZZ"};
// Z blanks a leading zero and 9 always prints its digit, so client 42 comes out as a blank and
// 000042.
constexpr Picture CLIENT_CODE{"Z999999"};
constexpr Picture CLIENT_DOCUMENT{"ZZZZZZZZZZZZZ"};
constexpr Picture SUNDRY_DOCUMENT{"ZZZZZZZZZZZZ"};

/// The payment-form columns and the cash receipt, a blank between each two.
void put_payment(Line& line, std::size_t column, const Movement& movement,
                 std::size_t account_width = 20) {
  // The text takes up to 42 columns, 56 to 97 in most layouts. The sundry line cuts the account to
  // 15 characters because its first amount starts at column 94, not 99, and it puts that amount
  // after the payment.
  const PaymentColumns payment = payment_columns(movement);
  line.put(column, Text<42>::joined({payment.tag, " ", payment.account.part(1, account_width), " ",
                                     payment.document, " ", movement.operation_reference}));
}

/// The receipt when there is one, else the voucher.
std::string voucher_or_receipt(const MovementDocuments& documents, const Picture& picture) {
  if (const auto receipt = documents.receipt_number.value()) return "R-" + picture.edit(receipt);
  // Zero means that there is no such number. The picture's leading blanks stay between the prefix
  // and the digits, and with both numbers zero the columns remain empty.
  if (const auto voucher = documents.voucher_number.value()) return "V-" + picture.edit(voucher);
  return {};
}

Line savings_line(CommonArea& common_area, const Movement& movement) {
  Line line;
  // The client code goes in from its fourth character, so 00012345 gives 12345. The key ends at
  // column 28 at the latest, which leaves a blank before the name.
  line.put(10, Text<19>::joined({movement.saver_key_code, "-", movement.counterpart_module, "-",
                                 movement.currency_code, "-", movement.client_code.part(4), "-",
                                 movement.saver_key_suffix}));
  // `Name` cuts the name to 25 characters, so it ends at column 54 and cannot run into the payment
  // columns at 56.
  line.put(30, Name{saver_name(common_area, movement)});
  put_payment(line, 56, movement);
  line.put(99, edited(AMOUNT_18, amount(movement, 1)));
  line.put(139, edited(AMOUNT_19, amount(movement, 3)));
  line.put(178, edited(AMOUNT_19, movement_total(movement)));
  return line;
}

Line sundry_line(CommonArea& common_area, const Movement& movement,
                 const MovementDocuments& documents) {
  Line line;
  line.put(15, CLIENT_CODE.edit(Digits<8>{movement.client_code}.value()));
  line.put(29, Name{sundry_client_name(common_area, movement)});
  put_payment(line, 56, movement, 15);
  line.put(94, edited(AMOUNT_19, amount(movement, 1)));
  line.put(175, edited(AMOUNT_18, movement_total(movement)));
  line.put(194, voucher_or_receipt(documents, SUNDRY_DOCUMENT));
  return line;
}

Line transfer_line(const Movement& movement) {
  Line line;
  // The pieces of the loan's key adjoin without gaps: columns 28 to 35, 36 to 37, 38 to 42, and
  // the client code from its third character at 43. A change to one width moves all that follow.
  line.put(28, Text<8>::joined({movement.office_code, "-", movement.saver_key_code, "-"}));
  line.put(36, TWO_DIGITS.edit(Digits<4>{movement.loan_key_code}.value()));
  line.put(38, FIVE_DIGITS.edit(Digits<6>{movement.loan_key_number}.value()));
  line.put(43, movement.client_code.part(3));
  put_payment(line, 55, movement);
  // The columns do not follow the numbering of the amounts: the second and fourth come before the
  // first.
  line.put(119, edited(AMOUNT_19, amount(movement, 2)));
  line.put(139, edited(AMOUNT_19, amount(movement, 4)));
  line.put(159, edited(AMOUNT_18, amount(movement, 1)));
  line.put(178, edited(AMOUNT_20, movement_total(movement)));
  return line;
}

Line foreign_exchange_line(CommonArea& common_area, const Movement& movement) {
  Line line;
  // The account number is split after its second character, with column 12 left blank between the
  // parts. The second part fills columns 13 to 22, right up to the hyphen.
  line.put(10, movement.account_number.part(1, 2));
  line.put(13, movement.account_number.part(3, 10));
  line.put(23, "-");
  line.put(24, foreign_exchange_name(common_area, movement));
  put_payment(line, 56, movement);
  line.put(99, edited(AMOUNT_19, amount(movement, 1)));
  line.put(180, edited(AMOUNT_19, movement_total(movement)));
  return line;
}

Line client_line(CommonArea& common_area, const Movement& movement,
                 const MovementDocuments& documents) {
  Line line;
  line.put(15, movement.client_code);
  line.put(29, Name{client_name(common_area, movement)});
  put_payment(line, 56, movement);
  line.put(99, edited(AMOUNT_18, amount(movement, 1)));
  // Codes compare as text, so a module whose code sorts after `CONTRIBUTIONS` gets the three
  // middle columns without being named here. The others, and `PRODUCE`, show just the first amount
  // and the total.
  if (movement.module_code > CONTRIBUTIONS && movement.module_code != PRODUCE) {
    line.put(118, edited(AMOUNT_19, amount(movement, 2)));
    // The third and fourth amounts share one column. If either is no number, the sum is none
    // either and prints as the mark.
    line.put(138, edited(AMOUNT_19, sum_of_amounts(movement, 3, 4)));
    line.put(158, edited(AMOUNT_18, amount(movement, 5)));
  }
  line.put(177, edited(AMOUNT_20, movement_total(movement)));
  line.put(198, voucher_or_receipt(documents, CLIENT_DOCUMENT));
  return line;
}

}  // namespace

// Any module without a layout of its own falls through to the client line. Only the sundry and
// client lines show a voucher or receipt.
Line detail_line(CommonArea& common_area, const Movement& movement,
                 const MovementDocuments& documents) {
  if (movement.module_code == SAVINGS) return savings_line(common_area, movement);
  if (movement.module_code == SUNDRY) return sundry_line(common_area, movement, documents);
  if (movement.module_code == TRANSFERS) return transfer_line(movement);
  if (movement.module_code == FOREIGN_EXCHANGE) return foreign_exchange_line(common_area, movement);
  return client_line(common_area, movement, documents);
}

}  // namespace treasury::daily_cash
