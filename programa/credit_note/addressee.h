// The client to whom a credit note is made out.
#pragma once

#include "records/common_area.h"
#include "records/credit_note_data.h"

namespace treasury {

struct Addressee {
  Text<35> name;
  Text<100> address;
};

/// A client who is not found is named by the code, and has no address.
Addressee find_addressee(CommonArea& common_area, const CreditNoteData& note);

}  // namespace treasury
