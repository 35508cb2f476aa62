// The library's entries with their parameters, as include/treasury.h tells them to a host. Calls
// made from this list hold the header's widths against the programs as well.
#pragma once

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace treasury::test {

struct Parameter {
  std::string name;
  std::size_t width;
};

struct Entry {
  std::string name;
  std::vector<Parameter> parameters;

  bool is_module() const { return parameters.back().name == "open_mode"; }
};

inline std::vector<Entry> declared_entries() {
  std::ostringstream contents;
  contents << std::ifstream{TREASURY_HEADER}.rdbuf();
  const std::string header = contents.str();

  // The header gives these widths once, in its comments.
  std::map<std::string, std::size_t> widths{
      {"operation", 5}, {"status", 7}, {"key_number", 4}, {"open_mode", 3}};
  const std::regex declaration{R"(int32_t\s+TREASURY_CALL\s+(VORP\w+)\(([^)]*)\))"};
  const std::regex parameter{R"(void\*\s+(\w+)(?:\s+/\* (\d+) \*/)?)"};

  std::vector<Entry> entries;
  for (std::sregex_iterator d{header.begin(), header.end(), declaration}, end; d != end; ++d) {
    Entry& entry = entries.emplace_back(Entry{(*d)[1], {}});
    for (std::sregex_iterator p{(*d)[2].first, (*d)[2].second, parameter}; p != end; ++p) {
      const std::string name = (*p)[1];
      entry.parameters.push_back({name, (*p)[2].matched ? std::stoul((*p)[2]) : widths[name]});
    }
  }
  return entries;
}

}  // namespace treasury::test
