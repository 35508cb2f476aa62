// The suite's programs for printed documents: the two print services and the amount in words.
#pragma once

#include "records/common_area.h"
#include "records/print_request.h"

namespace treasury {

/// A line or the end of a job, through Impresoras. Neither service tells of a failure.
void print(CommonArea& common_area, PrintRequest& request);

/// The same through Impresoras-No-Api.
void print_without_api(CommonArea& common_area, PrintRequest& request);

/// GUMBR17's words for an amount, whatever its sign. Blank when there are none.
Text<100> amount_in_words(CommonArea& common_area, Cents amount, Text<3> currency_code);

/// The same, after which GUMBR17 is cancelled.
Text<100> amount_in_words_and_cancel(CommonArea& common_area, Cents amount, Text<3> currency_code);

}  // namespace treasury
