// A keyed file's records in SQL: one row a record, one indexed column a key.
//
// Rows are numbered in the order of their insertion and no number is used twice, so a key's value
// and a row number name a place in that key's order for good, even after the record has left it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "standin/record_manager/layout.h"
#include "standin/record_manager/sqlite.h"

namespace treasury::standin {

using RowId = std::int64_t;

enum class Direction { FORWARD, BACKWARD };

/// A place in the order of one key, and the way to go on from it.
struct Seek {
  int key_number;
  Direction direction;
  std::string_view key;
  RowId id;
};

class Table {
 public:
  /// Fills an empty database.
  static void create(Connection& connection, const Layout& layout);
  static Layout read_layout(Connection& connection);

  /// `schema` is the name under which `connection` knows the file.
  Table(Connection& connection, const std::string& schema, const Layout& layout);

  /// Visits up to `limit` records beyond the place, nearest first, all under one lock.
  using Visitor = std::function<void(RowId, std::string_view record)>;
  void scan(const Seek& seek, std::size_t limit, const Visitor& visit);

  /// Visits the first record that has the key's value.
  void find(int key_number, std::string_view key, const Visitor& visit);

  RowId insert(std::string_view record);

  /// Both do nothing and return false when the row no longer holds `expected`.
  bool update(RowId id, std::string_view expected, std::string_view record);
  bool erase(RowId id, std::string_view expected);

  void erase_all();

 private:
  struct KeyStatements {
    Statement find;
    Statement forward;
    Statement backward;
  };

  std::string scan_sql(const Seek& seek) const;
  void visit_rows(Query& query, std::size_t limit, const Visitor& visit) const;
  void bind_record(Query& query, std::string_view record);

  Connection& connection_;
  std::string name_;
  const Layout& layout_;
  std::vector<std::string> key_values_;

  // Each is prepared when it is first needed.
  std::vector<KeyStatements> reads_;
  Statement insert_;
  Statement update_;
  Statement erase_;
};

}  // namespace treasury::standin
