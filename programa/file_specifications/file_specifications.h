// The keys and file flags of every file that VORPR01 creates.
#pragma once

#include "records/create_specification.h"
#include "records/file_access_call.h"

namespace treasury {

/// The name must match in all eight characters, case included; null for a name without an entry.
/// The table is built once, at the first look-up.
const CreateSpecification* file_specification(const Label& module_name);

}  // namespace treasury
