// A client's identity document in the clients module, keyed by company and document key.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

inline constexpr std::string_view DOCUMENT_KIND_DEFAULT = "01";

/// Its holder is named on a check by the client's long name.
inline constexpr std::string_view DOCUMENT_KIND_LONG_NAME = "02";

struct ClientDocumentRecord {
  Text<4> company_code;
  Text<5> document_key;
  Unused<30> unused_10;
  Text<2> document_kind;
  Unused<427> unused_42;
};
static_assert(sizeof(ClientDocumentRecord) == 468);

struct ClientDocumentFile : FileAccessCall<ClientDocumentRecord, KeyBuffer<1, 34>> {
  static constexpr const char* MODULE = "ZAFEA12";
};

}  // namespace treasury
