// The rules that fill the payment-form columns.
#include "programa/daily_cash/payment_columns.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;

// Chooses what the three payment columns show for a movement. payment_columns walks PAYMENT_RULES
// from the top, and the first rule whose payment form and condition both match fills the columns
// through its shown_as function. The order therefore carries meaning: the voucher rule for payment
// orders has to stand above the voucher rule that always applies, or it would never be reached.
constexpr std::string_view NO_DOCUMENT = "0000000000";
// A rule with this form skips the comparison of payment forms and rests on its condition alone.
constexpr std::string_view ANY_FORM;

bool always(const Movement& /*movement*/) {
  return true;
}
bool shows_bank(const Movement& movement) {
  return movement.module_code != TRANSFERS && movement.module_code != FOREIGN_EXCHANGE;
}
// Narrower than shows_bank: savings checks and those with the payment orders' counterpart do not
// show a bank. A savings check with a document has already been taken by a rule higher up.
bool is_bank_check(const Movement& movement) {
  return shows_bank(movement) && movement.module_code != SAVINGS &&
         movement.counterpart_module != PAYMENT_ORDER_PRODUCT;
}
bool is_foreign_exchange(const Movement& movement) {
  return movement.module_code == FOREIGN_EXCHANGE;
}
// Ten zeros count as no document, so a savings movement with them goes on to the rules below.
bool is_savings_with_document(const Movement& movement) {
  return movement.module_code == SAVINGS && movement.check_number != NO_DOCUMENT;
}
bool settles_payment_order(const Movement& movement) {
  return is(movement, {SAVINGS, "15"}) && movement.counterpart_module == PAYMENT_ORDER_PRODUCT;
}
bool is_payment_order(const Movement& movement) {
  return is(movement, {SAVINGS, "20"});
}

// The bank's code takes the tag's place, which is why the rules that use this function carry no
// tag.
PaymentColumns bank(const Movement& movement, std::string_view /*tag*/) {
  return {movement.bank_code, movement.account_number, movement.check_number};
}
PaymentColumns cash(const Movement& /*movement*/, std::string_view /*tag*/) {
  return {{}, "EFECTIVO", {}};
}
PaymentColumns document(const Movement& movement, std::string_view tag) {
  return {tag, {}, movement.check_number};
}
/// A foreign-exchange movement's account number is its customer's document, which has columns of
/// its own.
PaymentColumns account(const Movement& movement, std::string_view tag) {
  if (is_foreign_exchange(movement)) return {tag, movement.check_number, {}};
  return {tag, movement.account_number, {}};
}

struct PaymentRule {
  std::string_view payment_form;
  bool (*applies)(const Movement&);
  PaymentColumns (*shown_as)(const Movement&, std::string_view tag);
  std::string_view tag = {};
};

/// The first rule that applies decides.
constexpr auto PAYMENT_RULES = std::to_array<PaymentRule>({
    {"9", always, account, "BIE"},
    {"8", always, account, "DER"},
    {"7", always, account, "PLA"},
    {"6", always, account, "OPA"},
    {ANY_FORM, is_payment_order, document, "O.P"},
    {paid_by::ELECTRONIC_TRANSFER, always, account, "TRA"},
    {paid_by::VOUCHER, settles_payment_order, document, "O.P"},
    {paid_by::VOUCHER, always, account, "COM"},
    {paid_by::CASH, always, cash},
    {paid_by::MANAGER_CHECK, always, account, "CHV"},
    {ANY_FORM, is_savings_with_document, document, "O.P"},
    {paid_by::CHECK, is_foreign_exchange, account, "CHE"},
    {paid_by::CHECK, is_bank_check, bank},
    {"0", shows_bank, bank},
});

}  // namespace

PaymentColumns payment_columns(const Movement& movement) {
  for (const PaymentRule& rule : PAYMENT_RULES) {
    const bool has_form =
        rule.payment_form == ANY_FORM || movement.payment_form == rule.payment_form;
    if (has_form && rule.applies(movement)) return rule.shown_as(movement, rule.tag);
  }
  // The rule for form "0" refuses transfers and foreign exchange, so those that no other rule
  // takes end here with empty columns.
  return {};
}

}  // namespace treasury::daily_cash
