// The table of file specifications. Keys stand in the order of their numbers, each with its
// segments as {position, length}; every key is modifiable.
#include "programa/file_specifications/file_specifications.h"

#include <map>

namespace treasury {
namespace {

using Keys = std::vector<KeyDefinition>;

// Holds, for each module name, the keys and flags with which its file is created. The helpers
// plain, balanced, compressed and single_key turn a list of keys into a specification,
// all_specifications gathers them in a map, and file_specification looks a name up in it. The map
// is kept for the rest of the run, so the pointers handed out stay good.
CreateSpecification plain(Keys keys) {
  return {std::move(keys)};
}

// With balanced indexes, keys from a full index page move to neighbouring pages that have room
// before the page is split, which keeps the pages fuller at the price of slower inserts.
CreateSpecification balanced(Keys keys) {
  return {std::move(keys), FILE_FLAG_BALANCED_INDEXES};
}

CreateSpecification compressed(Keys keys) {
  return {std::move(keys), FILE_FLAG_BALANCED_INDEXES + FILE_FLAG_DATA_COMPRESSION, '0'};
}

// The length counts from the first byte: single_key(27) makes one unique key of bytes 1 to 27.
// Such a file is also given balanced indexes and compressed data.
CreateSpecification single_key(std::uint16_t length) {
  return compressed({{UNIQUE, {{1, length}}}});
}

// Three modules share this layout, VORPA03, VORPA08 and VORPA13, so a change here alters the files
// of all three. All twelve keys allow duplicates, so none of them stops a repeated record.
CreateSpecification bank_movements() {
  // Most of these keys rearrange the bytes of the first one to sort by another part. The fifth,
  // for example, takes bytes 1 to 4, brings 28 to 35 forward, and goes on with 5 to 27 and 37 to
  // 66, leaving out byte 36.
  return plain({
      {DUPLICATES, {{1, 66}}},
      {DUPLICATES, {{1, 27}, {36, 31}}},
      {DUPLICATES, {{1, 4}, {160, 1}, {28, 8}, {5, 23}, {37, 30}}},
      {DUPLICATES, {{1, 4}, {161, 65}}},
      {DUPLICATES, {{1, 4}, {28, 8}, {5, 23}, {37, 30}}},
      {DUPLICATES, {{1, 4}, {226, 24}, {28, 8}, {36, 1}, {5, 23}, {37, 30}}},
      {DUPLICATES, {{1, 27}, {126, 30}, {28, 39}}},
      {DUPLICATES, {{1, 27}, {76, 50}, {28, 39}}},
      {DUPLICATES, {{1, 4}, {76, 50}, {5, 23}, {28, 39}}},
      {DUPLICATES, {{1, 35}, {68, 8}, {36, 31}}},
      {DUPLICATES, {{1, 4}, {28, 6}, {5, 23}, {36, 31}, {34, 2}}},
      {DUPLICATES, {{1, 4}, {226, 24}, {28, 8}, {185, 6}, {36, 1}, {5, 23}, {37, 30}}},
  });
}

// A key's number is its place in the list, so a key inserted in the middle renumbers those after
// it. A key marked as allowing duplicates may still be unique in effect: the last one of VORPA17
// contains bytes 1 to 4 and 5 to 23, which together are that file's unique key. A module name
// entered twice would keep just one of its entries, without any error.
std::map<Label, CreateSpecification> all_specifications() {
  // clang-format off
  return {
      {"VORPA01", balanced({
          {DUPLICATES, {{1, 3}}},
          {DUPLICATES, {{4, 30}, {1, 3}}},
          {DUPLICATES, {{63, 20}}},
      })},
      {"VORPA02", compressed({
          {UNIQUE, {{1, 27}}},
          {DUPLICATES, {{4, 30}, {71, 30}}},
      })},
      {"VORPA03", bank_movements()},
      {"VORPA04", plain({
          {UNIQUE, {{1, 37}}},
          {DUPLICATES, {{1, 4}, {38, 1}, {5, 33}, {215, 5}}},
      })},
      {"VORPA07", single_key(27)},
      {"VORPA08", bank_movements()},
      {"VORPA09", plain({
          {UNIQUE, {{1, 53}}},
          {DUPLICATES, {{1, 4}, {5, 33}}},
          {DUPLICATES, {{1, 27}, {38, 8}, {28, 10}}},
          {DUPLICATES, {{1, 4}, {38, 8}, {5, 33}}},
      })},
      {"VORPA10", compressed({
          {UNIQUE, {{1, 11}}},
          {DUPLICATES, {{1, 4}, {12, 30}}},
      })},
      {"VORPA12", single_key(37)},
      {"VORPA13", bank_movements()},
      {"VORPA16", single_key(19)},
      {"VORPA17", balanced({
          {UNIQUE, {{1, 23}}},
          {DUPLICATES, {{1, 4}, {297, 1}, {33, 42}}},
          {DUPLICATES, {{1, 4}, {297, 1}, {84, 42}}},
          {DUPLICATES, {{1, 4}, {297, 1}, {135, 42}}},
          {DUPLICATES, {{1, 4}, {297, 1}, {186, 42}}},
          {DUPLICATES, {{1, 4}, {297, 1}, {237, 42}}},
          {DUPLICATES, {{1, 4}, {279, 10}, {5, 19}}},
      })},
      {"VORPA18", single_key(53)},
      {"VORPA19", single_key(27)},
      {"VORPA20", single_key(14)},
      {"VORPA21", balanced({
          {DUPLICATES, {{1, 79}}},
          {DUPLICATES, {{1, 4}, {89, 42}}},
          {DUPLICATES, {{1, 4}, {140, 42}}},
          {DUPLICATES, {{1, 4}, {191, 42}}},
          {DUPLICATES, {{1, 4}, {242, 42}}},
          {DUPLICATES, {{1, 4}, {293, 42}}},
      })},
      {"VORPA22", single_key(46)},
      {"VORPA23", single_key(4)},
      {"VORPA24", balanced({
          {UNIQUE, {{1, 56}}},
          {DUPLICATES, {{1, 4}, {57, 1}, {52, 5}, {5, 8}, {21, 31}, {11, 8}}},
      })},
      {"VORPA25", single_key(7)},
      {"VORPA26", balanced({
          {UNIQUE, {{1, 20}}},
          {DUPLICATES, {{1, 4}, {225, 10}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {61, 4}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {65, 4}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {93, 1}, {65, 4}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {93, 1}, {61, 4}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {65, 4}, {93, 1}, {225, 10}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {93, 1}, {61, 4}, {65, 4}, {225, 10}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {61, 4}, {65, 4}, {225, 10}, {5, 16}, {93, 1}}},
          {DUPLICATES, {{1, 4}, {65, 4}, {93, 1}, {69, 8}, {225, 10}, {5, 16}, {61, 4}}},
          {DUPLICATES, {{1, 4}, {21, 20}, {5, 16}}},
          {DUPLICATES, {{1, 4}, {41, 20}, {5, 16}}},
      })},
      {"VORPA27", single_key(16)},
      {"VORPA28", single_key(8)},
      {"VORPA29", single_key(7)},
      {"VORPA30", single_key(31)},
      {"VORPA31", balanced({
          {DUPLICATES, {{1, 19}}},
          {DUPLICATES, {{1, 4}, {9, 4}, {5, 4}, {13, 7}}},
      })},
      {"VORPA32", single_key(61)},
      {"VORPA33", single_key(69)},
      {"VORPA34", single_key(48)},
      {"VORPA35", single_key(56)},
      {"VORPA36", compressed({
          {DUPLICATES, {{1, 8}}},
          {DUPLICATES, {{1, 4}, {9, 30}}},
      })},
  };
  // clang-format on
}

}  // namespace

const CreateSpecification* file_specification(const Label& module_name) {
  // Being static, the map is not built again, and callers that arrive together at the first
  // look-up wait until it is complete.
  static const std::map<Label, CreateSpecification> SPECIFICATIONS = all_specifications();
  const auto entry = SPECIFICATIONS.find(module_name);
  // The map keeps ownership of the specification. Null is an ordinary answer, for VORPA05 for
  // instance, and the caller has to test for it.
  return entry != SPECIFICATIONS.end() ? &entry->second : nullptr;
}

}  // namespace treasury
