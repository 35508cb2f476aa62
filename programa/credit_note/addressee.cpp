// Looks the client up, and puts the address together from the street to the widest place.
#include "programa/credit_note/addressee.h"

#include <algorithm>
#include <string>

#include "COPYS/look_up/look_up.h"
#include "records/place_records.h"

namespace treasury {
namespace {

// A location code is read here as four levels of four digits, the widest place first, so a level's
// code is everything up to its own four digits: level 2 is the first eight.
constexpr std::size_t LEVEL_COUNT = 4;
constexpr std::size_t LEVEL_WIDTH = 4;
constexpr std::string_view ABSENT_LEVEL = "0000";

class Address {
 public:
  Address(CommonArea& common_area, const ClientRecord& client)
      : common_area_(common_area), client_(client) {
    text_ = client.street;  // the number follows with no blank of its own
    add(client.street_number);
    add(client.interior_number);
    add_labelled("Mz", client.block);
    add_labelled("Lt", client.lot);
    // Counting down puts the narrowest place first. The test against 1 ends the loop before the
    // unsigned counter could pass below 0.
    for (std::size_t level = LEVEL_COUNT; level >= 1; --level) add_place(level);
  }

  /// With every run of blanks shrunk to one.
  std::string compressed() const {
    std::string text;
    // Two neighbours count as equal only when both are blanks, so doubled letters and digits stay
    // as they are.
    std::ranges::unique_copy(text_, std::back_inserter(text),
                             [](char left, char right) { return left == ' ' && right == ' '; });
    return text;
  }

 private:
  void add(std::string_view piece) { text_.append(piece).push_back(' '); }

  void add_labelled(std::string_view label, std::string_view piece) {
    if (without_trailing_blanks(piece).empty()) return;
    add(label);
    add(piece);
  }

  void add_place(std::size_t level) {
    const std::string_view code = client_.location_code.part(1, level * LEVEL_WIDTH);
    // With 0001000200000000, levels 4 and 3 end in 0000 and add nothing, while level 2 looks up
    // 00010002 with zeros after it.
    if (code.ends_with(ABSENT_LEVEL)) return;
    PlaceKey key{client_.company_code, Text<16>::filled('0'), 0};
    key.location_code.put(1, code);

    auto place = from_text<PlaceNameRecord>(text_of(key));
    // A place that cannot be read is left out, at level 4 together with its postal code, and the
    // wider levels still follow.
    if (FileModule<PlaceNameFile>{common_area_}.get_equal(place) != BTR_STATUS_SUCCESS) return;
    add(place.place_name);
    if (level < LEVEL_COUNT) return;

    auto postal = from_text<PostalTextRecord>(text_of(key));
    if (FileModule<PostalTextFile>{common_area_}.get_equal(postal) != BTR_STATUS_SUCCESS) return;
    add_labelled("C.P.", postal.postal_text);
  }

  CommonArea& common_area_;
  const ClientRecord& client_;
  std::string text_;
};

/// The system module sees this read, though no placeholder prints the office.
void read_office(CommonArea& common_area, const ClientRecord& client) {
  const auto name = Text<7>::joined({client.company_code, client.office_code});
  look_up<OfficeFile>(common_area, office_preset(client.company_code, client.office_code, name));
}

}  // namespace

Addressee find_addressee(CommonArea& common_area, const CreditNoteData& note) {
  // The code goes in a second time as the name, which stands when no client is found.
  const ClientRecord client = look_up<ClientFile>(
      common_area, client_preset(note.company_code, note.note_client_code, note.note_client_code));

  // `Address` keeps a reference to `client`, which must therefore outlive it.
  const Address address{common_area, client};
  read_office(common_area, client);
  return {client.client_name, address.compressed()};
}

}  // namespace treasury
