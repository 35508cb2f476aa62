// The field types' encodings, and the picture editor.
#include "records/fields.h"

#include "COPYS/editing/dates.h"
#include "COPYS/editing/picture.h"
#include "records/change_stamp.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using namespace std::string_view_literals;

// Pins the stored bytes of the field types, the decoding of damaged bytes, the change stamps built
// from those fields, and the printed forms of numbers, dates and times. Expected values are
// written out as literal bytes or text, so a change of layout fails even when writing and reading
// still agree with each other.
TEST(Fields, TextIsCutPaddedAndComparedAsUnsignedBytes) {
  EXPECT_EQ(Text<4>{"ABCDEF"}.view(), "ABCD");
  EXPECT_EQ(Text<4>{Digits<2>{7}}.view(), "07  ");
  EXPECT_TRUE(Text<4>{"AB"} == "AB" && Text<2>{"AB"} != "ABC");
  // As signed characters D1 would be negative and sort before Z. The shorter text counts as padded
  // with blanks, and a tab, 9, comes before a blank, 32.
  EXPECT_TRUE(Text<1>{"\xD1"} > "Z" && Text<3>{"A\t"} < Text<1>{"A"});

  Text<5> line;
  line.put(4, "XYZ");
  // Positions start at 1, so 0 and 6 lie outside the five characters and change nothing, while XYZ
  // at 4 is cut to XY.
  line.put(0, "!");
  line.put(6, "!");
  EXPECT_EQ(line.view(), "   XY");
  EXPECT_EQ(line.part(5, 9), "Y");
  EXPECT_EQ(line.part(6, 1), "");
}

TEST(Fields, NumbersHaveTheirStoredForms) {
  // The last character carries both the digit and the sign: r is a negative 2 and p a negative 0.
  EXPECT_EQ(SignedDigits<3>{-2}.view(), "00r");
  EXPECT_EQ(SignedDigits<3>{-120}.view(), "12p");
  // Two digits go into each byte and the last half byte is the sign, D for minus and C for plus.
  // The sv suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(text_of(PackedAmount{-1234567}), "\0\0\0\0\x12\x34\x56\x7D"sv);
  EXPECT_EQ(text_of(PackedAmount{5}), "\0\0\0\0\0\0\0\x5C"sv);
  // Only eight digits fit, so the leading 9 is dropped and 20240305 stays, with the unsigned mark
  // F.
  EXPECT_EQ(text_of(Packed<8>{920240305}), "\x02\x02\x40\x30\x5F"sv);
  EXPECT_EQ(text_of(Binary16{3006}), "\xBE\x0B");
  EXPECT_EQ(text_of(SignedBinary16{-2}), "\xFE\xFF");

  // Reading accepts more forms than writing produces: 00K and 00r are both -2, and blanks count as
  // 0.
  for (const auto& [text, value] : {std::pair{"00r", -2},
                                    {"00K", -2},
                                    {"12}", -120},
                                    {"12{", 120},
                                    {"12I", 129},
                                    {"12y", -129},
                                    {"   ", 0}}) {
    EXPECT_EQ(SignedDigits<3>{text}.value(), value) << text;
  }
  EXPECT_EQ(PackedAmount{-999'999'999'999'999}.value(), -999'999'999'999'999);
  EXPECT_EQ(SignedBinary16{-4}.value(), -4);
}

TEST(Fields, CountersWrapAndAnyBytesDecodeWithinRange) {
  EXPECT_EQ((++Digits<2>{99}).view(), "00");
  EXPECT_EQ((++Packed<7>{9'999'999}).value(), 0);
  // Fills each field with every byte value in turn. Taking a half byte F as 15 would give a
  // PackedAmount of 1,666,666,666,666,665, beyond its 15 digits.
  for (int byte = 0; byte < 256; ++byte) {
    const auto c = static_cast<char>(byte);
    EXPECT_LT(magnitude(filled_with<Digits<18>>(c).value()), 1'000'000'000'000'000'000U);
    EXPECT_LT(magnitude(filled_with<SignedDigits<15>>(c).value()), 1'000'000'000'000'000U);
    EXPECT_LT(magnitude(filled_with<PackedAmount>(c).value()), 1'000'000'000'000'000U);
  }
}

TEST(Fields, APackedNumberTellsWhetherItsBytesAreOne) {
  // A valid amount has decimal digits in every half byte but the last, which must be a sign. All
  // zero bytes fail for want of one.
  for (const auto& [bytes, valid] : {std::pair{"\0\0\0\0\x12\x34\x56\x7D"sv, true},
                                     {"\0\0\0\0\0\0\0\x0F"sv, true},
                                     {"\x99\x99\x99\x99\x99\x99\x99\x9C"sv, true},
                                     {"        "sv, false},
                                     {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv, false},
                                     {"\0\0\0\0\0\0\0\0"sv, false},
                                     {"\0\0\0\0\0\0\x0A\x0C"sv, false},
                                     {"\xA0\0\0\0\0\0\0\x0C"sv, false},
                                     {"\0\0\0\0\0\0\0\x0B"sv, false}}) {
    EXPECT_EQ(from_text<PackedAmount>(bytes).is_valid(), valid) << testing::PrintToString(bytes);
  }
  EXPECT_TRUE(Packed<8>{920240305}.is_valid());
  EXPECT_FALSE(from_text<Packed<8>>("\x10\0\0\0\x0F"sv).is_valid());  // the spare half
  // An unsigned field refuses the minus sign D that an amount accepts.
  EXPECT_FALSE(from_text<Packed<8>>("\0\0\0\0\x0D"sv).is_valid());
  EXPECT_TRUE(PackedAmount{}.is_valid() && PackedAmount{-1}.is_valid());
}

TEST_F(TreasuryTest, ChangeStampsComeInTwoOrders) {
  // The numbers in here are packed and unsigned, 42 and then 7.
  const std::string who{"\0\0\0\x04\x2F\0\0\0\0\x7F"sv};
  const std::string time{"\0\x90\x73\x02\x5F"sv};
  const std::string date = "\x02\x02\x40\x30\x5F";
  EXPECT_EQ(text_of(change_stamp<ChangeStampA>(common_area, "20240305", "09073025")),
            who + "1" + time + date);
  // The two orders differ only in where the 1 stands, before the time or after it.
  EXPECT_EQ(text_of(change_stamp<ChangeStampB>(common_area, "20240305", "09073025")),
            who + time + "1" + date);
}

TEST(Editing, Pictures) {
  const struct {
    const char* picture;
    // In units of the picture's last place: 99,999 prints as 999.99 under two decimals, but 123456
    // under ZZ,ZZ9 is whole units and loses its first digit.
    std::int64_t value;
    const char* printed;
  } cases[] = {
      // clang-format off
      {"Z,ZZZ,ZZ9.99", 0,               "        0.00"},
      {"Z,ZZZ,ZZ9.99", -100'000,        "    1,000.00"},
      {"Z,ZZZ,ZZ9.99", 99'999,          "      999.99"},
      {"Z,ZZZ,ZZ9.99", 999'999'999,     "9,999,999.99"},
      {"Z,ZZZ,ZZ9.99", 1'234'567'890,   " 12345678.90"},
      {"Z,ZZZ,ZZ9.99", 99'999'999'905,  "999999999.05"},
      {"Z,ZZZ,ZZ9.99", 100'000'000'000, "************"},
      {"ZZ,ZZZ.ZZ", 0,           "         "},
      {"ZZ,ZZZ.ZZ", 5,           "      .05"},
      {"-,---,--9.99", 0,        "        0.00"},
      {"-,---,--9.99", -5,       "       -0.05"},
      {"-,---,---.--", -50,      "        -.50"},
      {"-,---,---.--", -12'345,  "     -123.45"},
      {"-,---,---.--", -99'999'999,    " -999,999.99"},
      {"-,---,---.--", 100'000'000,    "  1000000.00"},
      {"-,---,---.--", -9'999'999'999, "-99999999.99"},
      {"-,---,---.--", INT64_MIN,      "************"},
      {"----,---.--", -99'999'999,     "-999,999.99"},
      {"ZZ,ZZ9", 0,      "     0"},
      {"ZZ,ZZ9", 123456, "23,456"},
      {"Z,ZZZ", 10000,   "     "},
      {"Z,ZZZ", 10020,   "   20"},
      // clang-format on
  };
  // With decimals, a number too long for its commas gives them up first, as 12345678.90 does, and
  // turns into asterisks only when its digits alone do not fit.
  for (const auto& c : cases) EXPECT_EQ(Picture{c.picture}.edit(c.value), c.printed) << c.picture;
}

TEST(Editing, DatesAndTimes) {
  // Only the day loses its leading zero; the month keeps it.
  EXPECT_EQ(day_month_year("20240305").view(), " 5/03/2024");
  EXPECT_EQ(full_day_month_year("20240305").view(), "05/03/2024");
  // The seconds are cut off, not rounded: 00:07:30 prints as 0:07.
  EXPECT_EQ(hours_and_minutes("00073025").view(), " 0:07");
}

}  // namespace
}  // namespace treasury::test
