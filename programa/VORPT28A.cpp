// VORPT28A: the preliminary accounting summary, which shows what the final run would post.
#include "COPYS/frame/program.h"
#include "COPYS/summary/summary_program.h"

namespace treasury {
namespace {

constexpr SummaryDeclaration DECLARATION{
    .names = {.audit_name = "vorpt28a", .program_id = "VORPT28A"},
    .style = {.spool_program_id = "VORPT28",
              .printed_program_id = "VORPT28A",
              .caption = "PREVIO",
              .title_column = 19,
              .currency_column = 64},
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT28A, treasury::SummaryProgram<treasury::DECLARATION>, 4)
