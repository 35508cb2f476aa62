// Reads a check's loan entries, and looks its borrower up.
#include "COPYS/check_printing/loan_entries.h"

#include "COPYS/look_up/look_up.h"
#include "records/client_document_record.h"

namespace treasury {
namespace {

// Walks the accounting entries filed under a check's key and picks those of one entry code.
// find_borrower takes the first header entry from such a walk, and from it reaches the client, the
// client's name and the office. A read error fails the run through the shared outcome, while a
// check without entries just yields blanks.
constexpr std::string_view DEFAULT_OFFICE = "001";

ClientRecord find_client(CommonArea& common_area, const LoanAccountingEntryRecord& header) {
  ClientRecord client = client_preset(header.company_code, header.client_code, header.client_code);
  client.office_code = DEFAULT_OFFICE;
  return look_up<ClientFile>(common_area, client);
}

// The kind is preset to the default, so the joined surnames are used only when the record comes
// back with the long-name kind; otherwise the client's own name stands.
Text<80> name_of(CommonArea& common_area, const ClientRecord& client) {
  auto document = blank<ClientDocumentRecord>();
  document.company_code = client.company_code;
  document.document_key = client.document_key;
  document.document_kind = DOCUMENT_KIND_DEFAULT;
  FileModule<ClientDocumentFile>{common_area}.get_equal(document);
  if (document.document_kind != DOCUMENT_KIND_LONG_NAME) return client.client_name;
  return Text<80>::joined({client.first_surname, client.second_surname});
}

Text<25> office_name_of(CommonArea& common_area, const ClientRecord& client) {
  const auto office = office_preset(client.company_code, client.office_code, client.office_code);
  return look_up<OfficeFile>(common_area, office).office_name;
}

/// "12-3456 7890/123456".
Text<19> edit_loan_number(const Text<16>& number) {
  // Sixteen characters split 2, 4, 4 and 6, plus three separators, fill the 19 exactly.
  return Text<19>::joined(
      {number.part(1, 2), "-", number.part(3, 4), " ", number.part(7, 4), "/", number.part(11)});
}

}  // namespace

LoanEntries::LoanEntries(CheckRun& run, std::string_view entry_code)
    : run_(run),
      entry_code_(entry_code),
      key_{run.check.company_code, run.check.bank_code, run.check.account_number,
           run.check.document_number},
      file_(run.common_area) {}

bool LoanEntries::advance() {
  while (read()) {
    const LoanEntryCheckKey key{entry_.company_code, entry_.bank_code, entry_.account_number,
                                entry_.document_number};
    // The first read takes the nearest key at or above the check's, which may already belong to
    // another check. Entries under one key are read together, so a different key ends the pass.
    if (text_of(key) != text_of(key_)) return false;
    if (entry_.entry_code == entry_code_) return true;
  }
  return false;
}

bool LoanEntries::read() {
  status_ = started_ ? file_.get_next(entry_) : file_.get_greater_or_equal(entry_, key_);
  started_ = true;
  // An installation without loans has no such file.
  const bool finds_nothing =
      status_ == BTR_STATUS_FILE_NOT_OPEN || status_ == BTR_STATUS_KEY_NOT_FOUND;
  // End of file counts as complete and is no error; the two tolerated statuses also end the pass
  // quietly, but leave is_complete() false.
  if (!is_complete() && !finds_nothing) {
    run_.outcome.fail("Error al leer los asientos contables del cheque");
  }
  return status_ == BTR_STATUS_SUCCESS;
}

Borrower find_borrower(CheckRun& run) {
  LoanEntries headers{run, LOAN_HEADER_ENTRY};
  // Returning here leaves the borrower blank and skips the client and office look-ups.
  if (!headers.advance()) return {};
  const ClientRecord client = find_client(run.common_area, headers.entry());
  return {.client_name = name_of(run.common_area, client),
          .loan_number = edit_loan_number(headers.entry().loan_number),
          .office_name = office_name_of(run.common_area, client)};
}

}  // namespace treasury
