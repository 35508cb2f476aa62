// Writes a card's mark only over the card as it stands.
#include "programa/card_export/card_marks.h"

namespace treasury {

// Key 0 is the company code and the card number, so these two fields are enough to find the
// record. The status goes back unchanged, which lets change() tell a missing card from a failed
// read.
Status CardMarks::read(const Text<16>& card_number, CardRecord& card) {
  card.company_code = common_area_.company_code;
  card.card_number = card_number;
  return file_.reported(BTR_GET_EQUAL, file_.request(BTR_GET_EQUAL, card));
}

CardMarks::Outcome CardMarks::mark(CardRecord& card, const ChangeStampA& stamp) {
  // Copied, as is the card number below, because `card` is also where change() puts its result.
  const Text<4> card_group = card.card_group;
  const auto waits = [&](const CardRecord& as_read) {
    return as_read.card_status == CARD_STATUS_TO_EXPORT && as_read.card_group == card_group;
  };
  return change(Text<16>{card.card_number}, waits, CARD_STATUS_EXPORTED, stamp, card);
}

CardMarks::Outcome CardMarks::set_back(const Text<16>& card_number, const ChangeStampA& mark_stamp,
                                       const ChangeStampA& stamp, CardRecord& card) {
  // The status alone would also match a mark made by another run; the stamp tells whose mark it
  // is.
  const auto holds_the_mark = [&](const CardRecord& as_read) {
    return as_read.card_status == CARD_STATUS_EXPORTED &&
           text_of(as_read.change_stamp) == text_of(mark_stamp);
  };
  return change(card_number, holds_the_mark, CARD_STATUS_TO_EXPORT, stamp, card);
}

template <class Expectation>
CardMarks::Outcome CardMarks::change(const Text<16>& card_number, Expectation expected,
                                     std::string_view card_status, const ChangeStampA& stamp,
                                     CardRecord& card) {
  // A conflict alone starts another round; all other answers return from within the loop. When the
  // tries run out, no Update has succeeded, hence NOT_MADE.
  for (int conflicts = 0; conflicts < MOST_CONFLICTS; ++conflicts) {
    CardRecord as_read;
    const Status read_status = read(card_number, as_read);
    if (read_status == BTR_STATUS_KEY_NOT_FOUND) return Outcome::LEFT;
    if (read_status != BTR_STATUS_SUCCESS) return Outcome::NOT_MADE;
    if (!expected(as_read)) return Outcome::LEFT;

    // `as_read` stays untouched, so that a failed Update can be judged against both the old and
    // the new card.
    CardRecord changed = as_read;
    changed.card_status = card_status;
    changed.change_stamp = stamp;
    // The answer is not reported yet, since a conflict is an ordinary outcome here.
    const Status status = file_.request(BTR_UPDATE, changed);
    if (status == BTR_STATUS_CONFLICT) continue;  // read it again, and look at it anew
    if (status == BTR_STATUS_SUCCESS) {
      card = changed;
      return Outcome::WRITTEN;
    }
    file_.reported(BTR_UPDATE, status);

    // An Update that answers failure may have been carried out all the same.
    CardRecord read_again;
    if (read(card_number, read_again) != BTR_STATUS_SUCCESS) return Outcome::UNKNOWN;
    if (text_of(read_again) == text_of(changed)) {
      card = changed;
      return Outcome::WRITTEN;
    }
    // The old text means the Update did nothing. A third text, neither old nor new, means the card
    // has changed otherwise, and it is left so.
    return text_of(read_again) == text_of(as_read) ? Outcome::NOT_MADE : Outcome::LEFT;
  }
  return Outcome::NOT_MADE;
}

}  // namespace treasury
