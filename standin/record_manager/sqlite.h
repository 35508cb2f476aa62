// The little of SQLite that the record manager uses. Every error becomes a `Failure`.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace treasury::standin {

class Connection {
 public:
  /// Opens a file that exists. A lock of another station is waited for a few seconds.
  explicit Connection(const std::filesystem::path& path);

  void execute(const std::string& sql);

  /// False also after an error has made SQLite roll the transaction back.
  bool in_transaction() const { return sqlite3_get_autocommit(handle()) == 0; }

  bool changed_a_row() const { return sqlite3_changes(handle()) > 0; }
  std::int64_t last_inserted_id() const { return sqlite3_last_insert_rowid(handle()); }
  sqlite3* handle() const { return handle_.get(); }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle_{nullptr, sqlite3_close_v2};
};

/// A prepared statement; empty until it is given its text.
class Statement {
 public:
  Statement() = default;
  Statement(Connection& connection, const std::string& sql);

  explicit operator bool() const { return handle_ != nullptr; }

 private:
  friend class Query;
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle_{nullptr, sqlite3_finalize};
};

/// One execution of a statement. It gives up its locks when it goes; bound bytes must outlive it.
class Query {
 public:
  explicit Query(Statement& statement) : handle_(statement.handle_.get()) {}
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() { sqlite3_reset(handle_); }

  /// Each binds the next parameter.
  Query& bind(std::int64_t number);
  Query& bind(std::string_view bytes);

  /// Runs to the next row; false at the end.
  bool step();

  std::int64_t number(int column) const { return sqlite3_column_int64(handle_, column); }
  std::string_view bytes(int column) const;

 private:
  sqlite3_stmt* handle_;
  int bound_ = 0;
};

}  // namespace treasury::standin
