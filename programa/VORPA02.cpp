// VORPA02: the file-access module of the bank accounts.
#include "COPYS/file_access/file_access_template.h"
#include "records/bank_account_record.h"

namespace treasury {
namespace {

// Key 0 is unique here, so an insert that repeats one is refused, unlike in VORPA01. The search
// text is listed whole and then by three of its parts: a part to be cleaned by itself needs its
// own entry. The creator stays loaded after use.
constexpr ModuleDeclaration DECLARATION{
    .audit_name = "VORPA02",
    .key_0 = unique_key(27),
    .fixed_path = R"(\CtasCtes\Vorpa02.Dat)",
    .creator = left_loaded("VORPR01"),
    .cleaned_fields =
        {field<&BankAccountRecord::account_search_text>,
         field<&BankAccountRecord::account_search_text, &AccountSearchText::group_code>,
         field<&BankAccountRecord::account_search_text, &AccountSearchText::group_subcode>,
         field<&BankAccountRecord::account_search_text, &AccountSearchText::group_text>,
         field<&BankAccountRecord::layout_model_name>, field<&BankAccountRecord::text_155>,
         field<&BankAccountRecord::text_165>, field<&BankAccountRecord::text_181>},
};

using Module = FileAccessModule<BankAccountFile, DECLARATION>;

}  // namespace
}  // namespace treasury

// The declaration is a template argument, so its settings are fixed at compile time.
TREASURY_PROGRAM(VORPA02, treasury::Module, 6)
