// The marks of a new-card export on its cards. A mark is written only over the card as it stands
// when it is written, so that nothing another station has made of the card meanwhile, its mark
// above all, is ever written over: the record manager answers such an Update "changed since read".
// The card module answers that by reading the card again and writing its caller's card over the
// change, so the marks go to the card file directly, under the module's catalogue entry.
#pragma once

#include <string_view>

#include "programa/card_export/direct_file.h"
#include "records/card_record.h"

namespace treasury {

class CardMarks {
 public:
  enum class Outcome {
    WRITTEN,   ///< The card now holds the mark.
    LEFT,      ///< The card is gone, or does not read as the mark expects: nothing is written.
    NOT_MADE,  ///< The card could not be read or written, and stands as it was.
    UNKNOWN,   ///< The Update answered failure, and the card could not be read again to tell.
  };

  /// `file` is the program's: like the modules' files, the card file stays open from run to run.
  CardMarks(CommonArea& common_area, KeyedFile& file)
      : common_area_(common_area),
        file_(common_area, file, CardFile::MODULE, CardFile::FIXED_PATH, sizeof(CardRecord)) {}

  /// Gives the card of `card_number` in `card` as it stands; an unexpected answer is reported.
  Status read(const Text<16>& card_number, CardRecord& card);

  /// Marks the card of `card.card_number` exported with `stamp` where it still waits in
  /// `card.card_group`, and gives it back in `card` as written.
  Outcome mark(CardRecord& card, const ChangeStampA& stamp);

  /// Sets the card back to waiting with `stamp` where it still holds the mark of `mark_stamp`, and
  /// gives it in `card` as written.
  Outcome set_back(const Text<16>& card_number, const ChangeStampA& mark_stamp,
                   const ChangeStampA& stamp, CardRecord& card);

 private:
  /// Writes `card_status` and `stamp` into the card of `card_number` where `expected` holds of
  /// it as it stands when they are written.
  template <class Expectation>
  Outcome change(const Text<16>& card_number, Expectation expected, std::string_view card_status,
                 const ChangeStampA& stamp, CardRecord& card);

  CommonArea& common_area_;
  DirectFile file_;
};

}  // namespace treasury
