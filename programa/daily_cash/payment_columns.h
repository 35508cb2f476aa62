// The three columns of a detail line that say how the movement was paid.
#pragma once

#include "programa/daily_cash/movement.h"

namespace treasury::daily_cash {

struct PaymentColumns {
  Text<3> tag;  ///< A bank's code, or the payment form's abbreviation.
  Text<20> account;
  Text<10> document;
};

PaymentColumns payment_columns(const Movement& movement);

}  // namespace treasury::daily_cash
