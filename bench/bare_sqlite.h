// SQLite with nothing around it: the yardstick of the record manager.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace treasury::bench {

// Wraps one SQLite connection together with the statements prepared on it. The object owns those
// statements until it is destroyed, so callers may reset them but must not finalize them. Filling
// creates the table and its single key, number 0, and scanning reads records back in key order
// through one reused buffer. Results that go through `check` are thrown as exceptions when they
// are not SQLITE_OK.
class BareDatabase {
 public:
  explicit BareDatabase(const std::filesystem::path& path) {
    sqlite3_open_v2(path.c_str(), &handle_,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  }
  BareDatabase(const BareDatabase&) = delete;
  BareDatabase& operator=(const BareDatabase&) = delete;
  ~BareDatabase() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has one.
    for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
  }

  void execute(const char* sql) { check(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr)); }

  sqlite3_stmt* prepare(const std::string& sql) {
    // The slot is added before compiling, so a statement that fails to compile leaves a null
    // there, which sqlite3_finalize ignores.
    check(sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statements_.emplace_back(), nullptr));
    return statements_.back();
  }

  /// Steps through a keyed file's records in the order of one key, copying each out.
  void scan(int key_number, std::string& record) {
    sqlite3_stmt* cursor =
        prepare("SELECT data FROM records ORDER BY key" + std::to_string(key_number));
    while (sqlite3_step(cursor) == SQLITE_ROW) copy_out(cursor, record);
    sqlite3_reset(cursor);
  }

  /// Inserts `count` records, keyed by their first bytes, into a new table in one transaction.
  template <class RecordAt>
  void insert_all(int count, std::size_t key_length, RecordAt&& record_at) {
    execute("CREATE TABLE records (data BLOB, key0 BLOB); CREATE INDEX by_key ON records (key0)");
    // Outside a transaction, SQLite would commit each insert by itself, and the commits would
    // dominate the time.
    execute("BEGIN");
    sqlite3_stmt* insert = prepare("INSERT INTO records VALUES (?, ?)");
    for (int i = 0; i < count; ++i) {
      // Must stay alive until the step is done, as SQLITE_STATIC tells SQLite not to copy the
      // bound bytes.
      const auto record = record_at(i);
      bind(insert, 1, record);
      bind(insert, 2, std::string_view{record}.substr(0, key_length));
      sqlite3_step(insert);
      // sqlite3_reset returns the error of the step before it, so a failed insert is caught here.
      check(sqlite3_reset(insert));
    }
    execute("COMMIT");
  }

  static void bind(sqlite3_stmt* statement, int index, std::string_view bytes) {
    sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }

  static void copy_out(sqlite3_stmt* statement, std::string& record) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    // Copied out because SQLite's pointer holds only until the statement is stepped or reset.
    record.assign(bytes, sqlite3_column_bytes(statement, 0));
  }

 private:
  void check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error{sqlite3_errmsg(handle_)};
  }

  sqlite3* handle_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
};

}  // namespace treasury::bench
