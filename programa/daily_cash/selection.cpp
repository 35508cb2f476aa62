// Reads the cash-movement file from the first date on, and filters it.
#include "programa/daily_cash/selection.h"

#include <utility>

namespace treasury::daily_cash {
namespace {

/// The only company reported, whichever the common area names.
constexpr std::string_view REPORT_COMPANY = "0001";
constexpr std::string_view ALL_OFFICES = "000";
constexpr Date NO_LIMIT = "00000000";

// The fields after company and date stay at '0', so the search starts at the lowest values they
// can have for that date.
template <class Key>
Key start_key(const Date& date_from) {
  auto key = filled_with<Key>('0');
  key.company_code = REPORT_COMPANY;
  key.movement_date = date_from;
  return key;
}

}  // namespace

// Skipping is tested before the end, so a movement of another office beyond the last date is
// passed over and reading goes on. When the end is found the status is still a success, and a
// further call would read on: callers have to stop at the first false.
bool SelectedMovements::next(Movement& movement) {
  while ((status_ = read(movement)) == BTR_STATUS_SUCCESS) {
    if (!skips(movement)) return !ends_at(movement);
  }
  return false;
}

Status SelectedMovements::read(Movement& movement) {
  // The first read sets the position by key; later ones follow that key's order.
  if (std::exchange(started_, true)) {
    operation_ = BTR_GET_NEXT;
    return file_.get_next(movement);
  }
  const Date& date = selection_.date_from;
  return selection_.per_cashier
             ? file_.get_greater_or_equal(movement, start_key<CashMovementCashierKey>(date))
             : file_.get_greater_or_equal(movement, start_key<CashMovementOfficeKey>(date));
}

bool SelectedMovements::skips(const Movement& movement) const {
  return (selection_.office != ALL_OFFICES && movement.office_code != selection_.office) ||
         movement.module_code == cash_module::CASH_DESK ||
         (selection_.date_from != NO_LIMIT && movement.movement_date < selection_.date_from);
}

bool SelectedMovements::ends_at(const Movement& movement) const {
  // The last date itself is still reported.
  return (selection_.date_to != NO_LIMIT && movement.movement_date > selection_.date_to) ||
         movement.company_code != REPORT_COMPANY;
}

}  // namespace treasury::daily_cash
