// The table of the suite's file-access modules: name, record length, number of key buffers, and
// the keys in the order of their numbers, each with its segments as {position, length}.
#include <list>

#include "standin/suite/journal_keys.h"
#include "standin/suite/sibling_module.h"

namespace treasury::standin {
namespace {

/// A key that the treasury never reads by, kept so that later keys have their numbers.
KeyDefinition unused_key() {
  return {DUPLICATES, {{1, 4}}};
}

KeyDefinition leading_key(std::uint16_t length) {
  return {UNIQUE, {{1, length}}};
}

}  // namespace

std::vector<SiblingDeclaration> sibling_declarations() {
  // clang-format off
  return {
      // The system module: file catalogue, offices, operators, company settings.
      {.name = "GUMBA02", .record_length = 174, .key_buffer_count = 0, .keys = {leading_key(8)},
       .is_system_file = true},
      {"GUMBA05", 504, 1, {leading_key(7)}},
      {"GUMBA10", 91, 1, {leading_key(8)}},
      {"GUMBA17", 276, 0, {leading_key(4)}},

      // Accounting: ledger accounts, the journal, voucher counters, currencies, sectors and
      // destinations, account groups, the day register.
      {"DRALA01", 213, 2, {leading_key(34)}},
      {"DRALA02", 404, 7, journal_keys()},
      {"DRALA06", 73, 1, {leading_key(12), {DUPLICATES, {{1, 4}, {12, 1}}}}},
      {"DRALA15", 56, 1, {leading_key(7)}},
      {"DRALA17", 60, 0, {leading_key(10)}},
      {"DRALA19", 99, 1, {leading_key(7)}},
      {"DRALA192", 82, 0, {leading_key(30)}},

      // Clients: the master, identity documents, place names, postal texts.
      {.name = "ZAFEA01", .record_length = 894, .key_buffer_count = 12,
       .keys = {leading_key(12), unused_key(), unused_key(), unused_key(),
                {DUPLICATES, {{393, 24}}}, {DUPLICATES, {{417, 24}}}},
       .keys_come_from_record = true},
      {"ZAFEA12", 468, 1, {leading_key(9)}},
      {"ZAFEA18", 130, 4, {leading_key(24)}},
      {"ZAFEA90", 76, 0, {leading_key(24)}},

      // Savings: savers in two files, products, account movements, documents.
      {"BEXUA02", 434, 6, {leading_key(21)}},
      {"BEXUA110", 434, 6, {leading_key(21)}},
      {"BEXUA50", 96, 1, {leading_key(7)}},
      {"BEXUA04", 171, 3, {{DUPLICATES, {{1, 42}}}}},
      {"BEXUA33", 63, 0, {leading_key(31)}},

      // Loans: movements, their cross-references, the accounting entries of their checks.
      {"WIMOA58", 267, 8, {{DUPLICATES, {{1, 83}}}}},
      {"WIMOA190", 80, 3, {{DUPLICATES, {{1, 42}}}, {DUPLICATES, {{1, 36}, {59, 6}}}}},
      {"WIMOA267", 629, 4, {unused_key(), unused_key(), {DUPLICATES, {{1, 4}, {581, 33}}}}},

      // Operations: concepts, sundry clients, second concepts.
      {"NALTA01", 121, 2, {leading_key(9)}},
      {"NALTA08", 146, 1, {leading_key(24)}},
      {"NALTA10", 127, 1, {leading_key(8)}},

      // Foreign currency: purchases and sales, also by the customer's document.
      {"LUDAA02", 149, 2, {{DUPLICATES, {{1, 21}}}, {DUPLICATES, {{1, 4}, {47, 12}}}}},
  };
  // clang-format on
}

/// Never destroyed: the run-time keeps their addresses.
[[gnu::used]] static const auto* const MODULES = [] {
  auto* modules = new std::list<SiblingModule>;
  for (SiblingDeclaration& declaration : sibling_declarations()) {
    modules->emplace_back(std::move(declaration));
  }
  return modules;
}();

}  // namespace treasury::standin
