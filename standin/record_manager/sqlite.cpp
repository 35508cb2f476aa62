// SQLite's calls, and its result codes as record-manager statuses.
#include "standin/record_manager/sqlite.h"

#include "standin/record_manager/failure.h"

namespace treasury::standin {
namespace {

constexpr int LOCK_WAIT_MILLISECONDS = 3000;

void check(int result) {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return;
    case SQLITE_BUSY:
      throw Failure{BTR_STATUS_RECORD_LOCKED};
    case SQLITE_CONSTRAINT:
      throw Failure{BTR_STATUS_DUPLICATE_KEY};
    case SQLITE_FULL:
      throw Failure{BTR_STATUS_DISK_FULL};
    case SQLITE_NOTADB:
      throw Failure{BTR_STATUS_NOT_A_KEYED_FILE};
    default:
      throw Failure{BTR_STATUS_IO_ERROR};
  }
}

}  // namespace

Connection::Connection(const std::filesystem::path& path) {
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  handle_.reset(handle);
  check(result);
  check(sqlite3_busy_timeout(handle, LOCK_WAIT_MILLISECONDS));
  // A commit is the removal of the rollback journal, and only this level waits for the removal.
  execute("PRAGMA synchronous = EXTRA");
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the database.
void Connection::execute(const std::string& sql) {
  check(sqlite3_exec(handle(), sql.c_str(), nullptr, nullptr, nullptr));
}

Statement::Statement(Connection& connection, const std::string& sql) {
  sqlite3_stmt* handle = nullptr;
  check(sqlite3_prepare_v2(connection.handle(), sql.c_str(), -1, &handle, nullptr));
  handle_.reset(handle);
}

Query& Query::bind(std::int64_t number) {
  check(sqlite3_bind_int64(handle_, ++bound_, number));
  return *this;
}

Query& Query::bind(std::string_view bytes) {
  // A null pointer would bind NULL, not an empty value.
  check(sqlite3_bind_blob64(handle_, ++bound_, bytes.empty() ? "" : bytes.data(), bytes.size(),
                            SQLITE_STATIC));
  return *this;
}

bool Query::step() {
  const int result = sqlite3_step(handle_);
  check(result);
  return result == SQLITE_ROW;
}

std::string_view Query::bytes(int column) const {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(handle_, column));
  return {data, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))};
}

}  // namespace treasury::standin
