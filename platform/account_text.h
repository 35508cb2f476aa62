// A ledger account as the accounting module's DRALR120 has reports print it.
#pragma once

#include "records/common_area.h"

namespace treasury {

/// The number alone.
Text<35> account_number_text(CommonArea& common_area, const Text<30>& account_number);

/// The number, with its office where it has one, and the name.
Text<100> account_full_text(CommonArea& common_area, const Text<30>& account_number,
                            const Text<3>& office_code, const Text<40>& account_name);

}  // namespace treasury
