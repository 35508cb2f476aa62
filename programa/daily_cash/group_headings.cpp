// The section titles and the layouts of the sub-headings.
#include "programa/daily_cash/group_headings.h"

namespace treasury::daily_cash {
namespace {

using namespace cash_module;

// Four positions wide, so a code begun at 6 ends at 9 and stays clear of the label at 12. Leading
// zeros print as blanks.
constexpr Picture CODE{"ZZZZ"};

struct Section {
  std::string_view module_code;
  std::string_view title;
  std::string_view underline;
};

// The cash desk's own movements, section I, are never reported.
// clang-format off
constexpr auto SECTIONS = std::to_array<Section>({
    {CONTRIBUTIONS,    "II.-   APORTACIONES",
                       "       ------------"},
    {SAVINGS,          "III.-  CUENTAS DE DEPOSITOS",
                       "       -------- ------- --------------- ----- -----------"},
    {LOANS,            "IV.-   CREDITOS",
                       "       --------"},
    {SUNDRY,           "V.-    VARIOS",
                       "       ------"},
    {TRANSFERS,        "VI.-   GIROS Y TRANSFERENCIAS",
                       "       ----- - --------------"},
    {PRODUCE,          "VII.-  ACOPIO DE PRODUCTOS",
                       "       ------ -- ---------"},
    {FOREIGN_EXCHANGE, "VIII.- COMPRA/VENTA MONEDA EXTRANJERA",
                       "       ------------ ------ ----------"},
    {"009",            "IX.-",
                       "IX.-"},
});
// clang-format on

/// An unknown module's section has a blank title.
Section section_of(const Movement& movement) {
  // Only the module code is compared and the first match is taken, so a second entry for the same
  // code would never be reached.
  const auto* found =
      std::ranges::find(SECTIONS, movement.module_code.view(), &Section::module_code);
  // The end iterator must not be dereferenced. With the empty section, section_title still prints
  // its two lines, so the layout keeps its height.
  return found != SECTIONS.end() ? *found : Section{};
}

void print_sub_heading(Pages& pages, std::int64_t code, std::string_view label) {
  pages.print(AFTER_BLANK_LINE, line_of({{6, CODE.edit(code)}, {12, label}}));
}

}  // namespace

// The movement and the label are ignored; they are taken only so that the function fits
// GroupHeading like the others.
void new_page(Pages& pages, const Movement& /*movement*/, std::string_view /*label*/) {
  pages.end_page();
}

void section_title(Pages& pages, const Movement& movement, std::string_view /*label*/) {
  const Section section = section_of(movement);
  pages.print_with_next(AFTER_BLANK_LINE, section.title);
  pages.print(NEXT_LINE, section.underline);
}

// The code is printed as text, so "0007" keeps its zeros here, while the sub-headings below edit
// theirs as numbers.
void concept_heading(Pages& pages, const Movement& movement, std::string_view label) {
  pages.print(AFTER_BLANK_LINE, line_of({{1, movement.concept_code}, {7, label}}));
}

void counterpart_heading(Pages& pages, const Movement& movement, std::string_view label) {
  // For savings this field holds the product code, and product_description gives a label for
  // savings only.
  if (movement.module_code != SAVINGS) return;
  // Product "003" becomes the number 3, which the four-position picture prints as three blanks and
  // a 3.
  print_sub_heading(pages, Digits<3>{movement.counterpart_module}.value(), label);
}

// Unlike counterpart_heading, this prints for movements of every module.
void concept_2_heading(Pages& pages, const Movement& movement, std::string_view label) {
  print_sub_heading(pages, Digits<4>{movement.concept_code_2}.value(), label);
}

}  // namespace treasury::daily_cash
