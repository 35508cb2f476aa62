// Where the journal's reports start to read: a company followed by zeros and blanks. An entry whose
// key sorts below that, one of a blank company for instance, is never read.
#pragma once

#include "records/journal_record.h"

namespace treasury {

template <std::size_t N>
inline constexpr auto KEY_ZEROS = Text<N>::filled('0');

template <std::size_t N>
inline constexpr Text<N> KEY_BLANKS;

/// Company "0000", where a report that reads every company starts. A blank company sorts below it.
inline constexpr Text<4> COMPANY_ZEROS = KEY_ZEROS<4>;

/// Key 0, which starts the record.
inline JournalRecord first_by_currency(const Text<4>& company_code) {
  return from_text<JournalRecord>(Text<69>::joined(
      {company_code, KEY_ZEROS<23>, KEY_BLANKS<1>, KEY_ZEROS<6>, KEY_BLANKS<30>, KEY_ZEROS<5>}));
}

inline JournalOfficeKey first_by_office(const Text<4>& company_code) {
  return {Text<66>::joined(
      {company_code, KEY_ZEROS<20>, KEY_BLANKS<1>, KEY_ZEROS<6>, KEY_BLANKS<30>, KEY_ZEROS<5>})};
}

inline JournalAccountKey first_by_account(const Text<4>& company_code) {
  return {Text<65>::joined({company_code, KEY_ZEROS<14>, KEY_BLANKS<31>, KEY_ZEROS<16>})};
}

/// `operator_bytes` are the five of a packed operator number.
inline JournalOperatorKey first_by_operator(const Text<4>& company_code,
                                            const Text<5>& operator_bytes) {
  return {Text<74>::joined({company_code, operator_bytes, KEY_ZEROS<14>, KEY_BLANKS<30>,
                            KEY_ZEROS<4>, KEY_BLANKS<1>, KEY_ZEROS<16>})};
}

}  // namespace treasury
