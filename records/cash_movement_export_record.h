// One line of the daily cash report's movement export: a cash movement in display form, completed
// from the module that it comes from.
#pragma once

#include "records/date.h"

namespace treasury {

struct CashMovementExportRecord {
  Text<4> company_code;
  Text<3> office_code;
  Date movement_date;
  Text<8> cashier_code;
  Text<3> currency_code;
  Text<1> income_expense;
  Text<3> counterpart_module;
  Text<7> loan_key_text;
  Text<4> concept_code_2;
  Text<4> loan_key_code;
  Text<6> loan_key_number;
  Text<3> saver_key_code;
  Text<8> client_code;
  Text<1> saver_key_suffix;
  Text<8> auxiliary_text_2;
  Text<6> operation_reference;
  Text<4> concept_code;
  Text<3> module_code;
  Text<2> cash_operation_code;
  Text<1> payment_form;
  Text<8> auxiliary_text_1;
  Text<25> movement_description;
  Text<3> bank_code;
  Text<20> account_number;
  Text<10> check_number;
  Digits<4> savings_document_code;
  SignedDigits<15> first_amount;
  SignedDigits<15> second_amount;
  SignedDigits<15> third_amount;
  SignedDigits<15> exchange_amount;
  Text<8> movement_number;  ///< From the savings or the loans module.
  Text<2> savings_code;
  Text<15> savings_text;
  Digits<8> reference_number;
  Text<2> customer_document_type;
  Text<18> customer_document_number;
  Text<30> customer_name;
  Text<1> exchange_flag = "0";
  Digits<6> related_reference;
  Unused<1> unused_308;
};
static_assert(sizeof(CashMovementExportRecord) == 308);

}  // namespace treasury
