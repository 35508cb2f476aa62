// VORPT27A: summarises the treasury's journal by main accounts.
#include "COPYS/frame/program.h"
#include "COPYS/summary/summary_program.h"

namespace treasury {
namespace {

// Gives the shared summary program its names, caption, title and columns as one compile-time
// constant; no step of the run itself stands here.
constexpr SummaryDeclaration DECLARATION{
    .names = {.audit_name = "vorpt27a", .program_id = "VORPT27"},
    .style = {.spool_program_id = "VORPT27",
              .printed_program_id = "VORPT27",
              .caption = "CUENTAS CONTABLES PRINCIPALES",
              .time_separator = ":",
              .title = "RESUMEN CAJA/DIARIO TESORERIA",
              .title_column = 22,
              .currency_column = 61},
    .starts_at_own_company = true,
    .closes_posting_modules = true,
};

}  // namespace
}  // namespace treasury

// The declaration goes in as a template argument, so it has to stay constexpr.
TREASURY_PROGRAM(VORPT27A, treasury::SummaryProgram<treasury::DECLARATION>, 4)
