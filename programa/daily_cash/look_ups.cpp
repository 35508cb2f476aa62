// Each look-up presets the name in a blank record, reads by key and takes what the name then holds.
#include "programa/daily_cash/look_ups.h"

#include "COPYS/look_up/look_up.h"
#include "records/concept_record.h"
#include "records/foreign_exchange_record.h"
#include "records/savings_product_record.h"
#include "records/second_concept_record.h"
#include "records/sundry_client_record.h"

namespace treasury::daily_cash {
namespace {

constexpr std::string_view ALTERNATE_SAVERS_OPTION = "DRaLT131";
// Compared as text in sundry_client_name, so its width of eight digits matters.
constexpr std::string_view NO_CLIENT = "00000000";

}  // namespace

std::string currency_name(CommonArea& common_area, const Movement& movement) {
  // The national currency's name is taken from the common area, without reading the currency file.
  if (movement.currency_code == NATIONAL_CURRENCY) {
    return std::string{common_area.national_currency_name};
  }
  // The code is passed twice, once for the key and once as the preset name, so a currency that is
  // not on file prints as its code.
  const auto currency =
      currency_preset(movement.company_code, movement.currency_code, movement.currency_code);
  return std::string{look_up<CurrencyFile>(common_area, currency).currency_name};
}

std::string office_name(CommonArea& common_area, const Movement& movement) {
  // As with currencies, the office code doubles as the name that is printed when the record cannot
  // be read.
  const auto office =
      office_preset(movement.company_code, movement.office_code, movement.office_code);
  return std::string{look_up<OfficeFile>(common_area, office).office_name};
}

std::string operator_name(CommonArea& common_area, const Movement& movement) {
  // Operators are looked up by cashier code alone, without the company, and a missing one prints
  // this text instead of its code.
  const auto cashier = operator_preset(movement.cashier_code, "OPERADOR NO REGISTRADO");
  return std::string{look_up<OperatorFile>(common_area, cashier).operator_name};
}

/// Outside the sundry section a movement's own description stands for its concept's.
std::string concept_description(CommonArea& common_area, const Movement& movement) {
  // Both must hold. A movement with a blank description but a concept code such as "0120" does not
  // count, and outside sundry its blank description is what comes back.
  const bool says_nothing =
      movement.movement_description.is_blank() && movement.concept_code == NO_CONCEPT;
  if (movement.module_code != cash_module::SUNDRY && !says_nothing) {
    return std::string{movement.movement_description};
  }
  auto record = blank<ConceptRecord>();
  record.company_code = movement.company_code;
  record.concept_class = CASH_CONCEPT_CLASS;
  record.concept_code = movement.concept_code;
  // The preset is the movement's own text, so a concept that is not on file still prints whatever
  // the cashier's movement says.
  record.description = movement.movement_description;
  return std::string{look_up<ConceptFile>(common_area, record).description};
}

// The second concept's code has a file of its own, keyed by company and code; the movement's
// description is not used as a fallback here.
std::string concept_2_description(CommonArea& common_area, const Movement& movement) {
  auto record = blank<SecondConceptRecord>();
  record.company_code = movement.company_code;
  record.concept_code_2 = movement.concept_code_2;
  record.description = "CODIGO CONCEPTO NO EXISTE";
  return std::string{look_up<SecondConceptFile>(common_area, record).description};
}

/// Only savings movements have a product.
std::string product_description(CommonArea& common_area, const Movement& movement) {
  // In other modules the counterpart field is not treated as a product code, so the function
  // returns before any read.
  if (movement.module_code != cash_module::SAVINGS) return {};
  auto product = blank<SavingsProductRecord>();
  product.company_code = movement.company_code;
  product.product_code = movement.counterpart_module;
  // The product code is key and preset at once, so an unknown product "003" is labelled "003".
  product.description = movement.counterpart_module;
  return std::string{look_up<SavingsProductFile>(common_area, product).description};
}

std::string saver_name(CommonArea& common_area, const Movement& movement) {
  auto saver = blank<SaverRecord>();
  saver.account = savings_account_of(movement);
  saver.saver_name = "CODIGO AHORRISTA NO EXISTE";
  // Just one of the two files is read; a saver missing from it is not sought in the other. Both
  // take the same record type, so the key and the preset text serve either, and the record read
  // replaces the preset one.
  saver = uses_alternate_savers(common_area) ? look_up<AlternateSaverFile>(common_area, saver)
                                             : look_up<SaverFile>(common_area, saver);
  return std::string{saver.saver_name};
}

std::string client_name(CommonArea& common_area, const Movement& movement) {
  const auto client =
      client_preset(movement.company_code, movement.client_code, "CLIENTE NO REGISTRADO");
  return std::string{look_up<ClientFile>(common_area, client).client_name};
}

/// A movement without a client is named by its description.
std::string sundry_client_name(CommonArea& common_area, const Movement& movement) {
  // The comparison is by text. Blanks sort below "0", so a blank code counts as no client just as
  // "00000000" does, while "00000001" goes on to the look-up.
  if (movement.client_code <= NO_CLIENT) return std::string{movement.movement_description};
  auto client = blank<SundryClientRecord>();
  client.company_code = movement.company_code;
  client.client_code = movement.client_code;
  client.client_name = "CODIGO CLIENTE NO EXISTE";
  return std::string{look_up<SundryClientFile>(common_area, client).client_name};
}

/// A foreign-exchange movement keeps its customer's document in the place of the account number.
std::string foreign_exchange_name(CommonArea& common_area, const Movement& movement) {
  auto deal = blank<ForeignExchangeRecord>();
  // This stays the name both when the movement carries no document and when the look-up finds no
  // deal.
  deal.customer_name = "VARIOS";
  if (!movement.account_number.is_blank()) {
    // The customer's key is passed beside the record, not set in it as in the other look-ups,
    // because the deal is sought by company and document.
    ForeignExchangeCustomerKey key;
    key.company_code = movement.company_code;
    key.customer_document = movement.account_number;
    deal = look_up<ForeignExchangeFile>(common_area, deal, key);
  }
  return std::string{deal.customer_name};
}

// The whole option code must match; any other caller gets the regular saver file.
bool uses_alternate_savers(const CommonArea& common_area) {
  return common_area.calling_option_code == ALTERNATE_SAVERS_OPTION;
}

}  // namespace treasury::daily_cash
