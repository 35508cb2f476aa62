// An entry of the suite's file catalogue: where a module's file lies and how it is created.
#pragma once

#include "records/file_access_call.h"

namespace treasury {

using FilePath = Text<44>;

/// The two characters with which the file utilities and the file creators answer.
using CallResult = Text<2>;
inline constexpr std::string_view RESULT_SUCCESS = "00";
inline constexpr std::string_view RESULT_CREATE_REFUSED = "09";

struct CatalogueRecord {
  Label module_name;
  FilePath production_path;
  FilePath practice_path;
  Unused<70> unused_97;
  Digits<4> record_length;
  Digits<4> page_size;
};
static_assert(sizeof(CatalogueRecord) == 174);

struct CatalogueFile : FileAccessCall<CatalogueRecord> {
  static constexpr const char* MODULE = "GUMBA02";
};

}  // namespace treasury
