// The table of the nine break levels, and what a change at one of them sets off.
#include "programa/daily_cash/breaks.h"

#include "COPYS/editing/dates.h"
#include "programa/daily_cash/group_headings.h"
#include "programa/daily_cash/look_ups.h"

namespace treasury::daily_cash {
namespace {

template <auto FIELD>
std::string_view by(const Movement& movement) {
  return movement.*FIELD;
}

std::string no_label(CommonArea& /*common_area*/, const Movement& /*movement*/) {
  return {};
}

std::string date_label(CommonArea& /*common_area*/, const Movement& movement) {
  return std::string{full_day_month_year(movement.movement_date)};
}

std::string cashier_label(CommonArea& common_area, const Movement& movement) {
  return std::string{movement.cashier_code} + "  " + operator_name(common_area, movement);
}

std::string banner(CommonArea& /*common_area*/, const Movement& movement) {
  return movement.income_expense == CASH_INCOME ? "****     I N G R E S O S     **** "
                                                : "****      E G R E S O S      **** ";
}

struct BreakLevel {
  std::string_view (*value_of)(const Movement&);

  /// What the level holds after a break above it. A movement with this very value opens no group
  /// at the level: it gets no heading and no label.
  std::string_view start_value;

  std::string (*label_of)(CommonArea&, const Movement&);
  GroupHeading* announce;
};

/// In the order of `Level`. No currency has four digits, so the first movement always breaks.
// clang-format off
constexpr std::array<BreakLevel, LEVEL_COUNT> LEVELS{{
    {by<&Movement::currency_code>,      "9999",     currency_name,         new_page},
    {by<&Movement::movement_date>,      "00000000", date_label,            new_page},
    {by<&Movement::office_code>,        "000",      office_name,           new_page},
    {by<&Movement::cashier_code>,       "00000000", cashier_label,         new_page},
    {by<&Movement::income_expense>,     "0",        banner,                new_page},
    {by<&Movement::module_code>,        "000",      no_label,              section_title},
    {by<&Movement::concept_code>,       "9999",     concept_description,   concept_heading},
    {by<&Movement::counterpart_module>, "000",      product_description,   counterpart_heading},
    {by<&Movement::concept_code_2>,     "0000",     concept_2_description, concept_2_heading},
}};
// clang-format on

}  // namespace

ControlBreaks::ControlBreaks(CommonArea& common_area, Pages& pages, GroupLabels& labels,
                             bool per_cashier)
    : common_area_(common_area), pages_(pages), labels_(labels), per_cashier_(per_cashier) {
  reset_from(CURRENCY);
}

void ControlBreaks::open_groups_of(const Movement& movement) {
  for (std::size_t level = CURRENCY; level < LEVEL_COUNT; ++level) {
    const BreakLevel& rule = LEVELS[level];
    const std::string_view value = rule.value_of(movement);
    if (!is_grouped_by(level, movement) || current_values_[level] == value) continue;
    close_from(level);
    reset_from(level + 1);
    current_values_[level] = value;
    labels_[level] = rule.label_of(common_area_, movement);
    rule.announce(pages_, movement, labels_[level]);
  }
}

void ControlBreaks::add(const Movement& movement) {
  concept_2_column_totals_.add(concept_2_amounts(movement));
  column_totals_.add(concept_amounts(movement));
  summary_.add(movement);
}

bool ControlBreaks::is_grouped_by(std::size_t level, const Movement& movement) const {
  if (level == CASHIER) return per_cashier_;
  return level != CONCEPT_2 || movement.module_code == cash_module::SUNDRY;
}

/// The concept's total is printed at a change of counterpart too, so a concept that holds several
/// products gets a total line for each of them, under the concept's label.
void ControlBreaks::close_from(std::size_t level) {
  concept_2_column_totals_.print_and_clear(pages_, labels_[CONCEPT_2]);
  if (level <= COUNTERPART) column_totals_.print_and_clear(pages_, labels_[CONCEPT]);
  if (level <= CASHIER) summary_.print_and_clear(pages_);
}

void ControlBreaks::reset_from(std::size_t level) {
  for (; level < LEVEL_COUNT; ++level) {
    current_values_[level] = LEVELS[level].start_value;
    labels_[level].clear();
  }
}

}  // namespace treasury::daily_cash
