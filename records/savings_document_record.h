// A document drawn on a savings account, keyed by account and number.
#pragma once

#include "records/saver_record.h"

namespace treasury {

struct SavingsDocumentRecord {
  SavingsAccountKey account;
  Text<10> document_number;
  Text<3> document_code;
  Unused<29> unused_35;
};
static_assert(sizeof(SavingsDocumentRecord) == 63);

struct SavingsDocumentFile : FileAccessCall<SavingsDocumentRecord> {
  static constexpr const char* MODULE = "BEXUA33";
};

}  // namespace treasury
