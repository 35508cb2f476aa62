// The statements behind a keyed file. Their text holds only numbers and names of our own making.
#include "standin/record_manager/table.h"

#include "standin/record_manager/failure.h"

namespace treasury::standin {
namespace {

/// Marks an SQLite database as a keyed file: "KEYD".
constexpr std::int64_t APPLICATION_ID = 0x4B455944;

std::string key_column(std::size_t number) {
  return "key" + std::to_string(number);
}

/// "data, key0, key1", with `suffix` after each.
std::string record_columns(const Layout& layout, const std::string& suffix = "") {
  // Two keys and the suffix " = ?" give "data = ?, key0 = ?, key1 = ?". `bind_record` binds in
  // this same order.
  std::string columns = "data" + suffix;
  for (std::size_t number = 0; number < layout.keys().size(); ++number) {
    columns += ", " + key_column(number) + suffix;
  }
  return columns;
}

}  // namespace

void Table::create(Connection& connection, const Layout& layout) {
  // One transaction up to the COMMIT, so the mark, both tables and the indexes appear together or
  // not at all.
  connection.execute("BEGIN; PRAGMA application_id = " + std::to_string(APPLICATION_ID));
  connection.execute("CREATE TABLE layout (specification BLOB)");
  // Without AUTOINCREMENT, SQLite could give the number of a deleted last row to the next one.
  connection.execute("CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, " +
                     record_columns(layout, " BLOB") + ")");
  for (std::size_t number = 0; number < layout.keys().size(); ++number) {
    // A unique index makes SQLite refuse a second equal key, which surfaces as the duplicate-key
    // status.
    std::string sql = layout.keys()[number].uniqueness == UNIQUE ? "CREATE UNIQUE" : "CREATE";
    sql += " INDEX by_" + key_column(number) + " ON records (" + key_column(number) + ")";
    connection.execute(sql);
  }
  // Named because the query binds these bytes without copying them.
  const std::string specification = layout.specification();
  Statement insert{connection, "INSERT INTO layout VALUES (?)"};
  Query{insert}.bind(specification).step();
  connection.execute("COMMIT");
}

Layout Table::read_layout(Connection& connection) {
  Statement identify{connection, "PRAGMA application_id"};
  Query identity{identify};
  // The mark is tested first, so a foreign database is told apart from a keyed file whose layout
  // is missing or unusable, which gives an I/O error.
  if (!identity.step() || identity.number(0) != APPLICATION_ID) {
    throw Failure{BTR_STATUS_NOT_A_KEYED_FILE};
  }
  Statement select{connection, "SELECT specification FROM layout"};
  Query query{select};
  auto layout = query.step() ? Layout::parse(query.bytes(0)) : std::nullopt;
  if (!layout) throw Failure{BTR_STATUS_IO_ERROR};
  return std::move(*layout);
}

// Connection and layout are kept by reference and must outlive the table. Statements start empty,
// one set a key.
Table::Table(Connection& connection, const std::string& schema, const Layout& layout)
    : connection_(connection),
      name_(schema + ".records"),
      layout_(layout),
      key_values_(layout.keys().size()),
      reads_(layout.keys().size()) {}

/// The rest of the place's duplicates, then the other values. Written as one comparison of pairs,
/// it would have SQLite walk through all the duplicates before the place.
std::string Table::scan_sql(const Seek& seek) const {
  const bool forward = seek.direction == Direction::FORWARD;
  const std::string key = key_column(seek.key_number);
  const std::string beyond = forward ? " > " : " < ";
  const std::string select = "SELECT id, data, " + key + " FROM " + name_ + " WHERE " + key;
  // From key B and id 7, going forward gives the B rows with ids above 7 and then keys above B;
  // going backward gives the B rows below 7 and then keys below B, highest first. The 3 and 1 are
  // the select's key and id columns.
  return select + " = ?1 AND id" + beyond + "?2 UNION ALL " + select + beyond + "?1 ORDER BY " +
         (forward ? "3, 1" : "3 DESC, 1 DESC");
}

void Table::scan(const Seek& seek, std::size_t limit, const Visitor& visit) {
  KeyStatements& reads = reads_[seek.key_number];
  Statement& statement = seek.direction == Direction::FORWARD ? reads.forward : reads.backward;
  // The text depends only on key number and direction, as the place itself is bound, so the
  // statement serves later scans too.
  if (!statement) statement = {connection_, scan_sql(seek)};
  visit_rows(Query{statement}.bind(seek.key).bind(seek.id), limit, visit);
}

void Table::find(int key_number, std::string_view key, const Visitor& visit) {
  Statement& statement = reads_[key_number].find;
  if (!statement) {
    statement = {connection_, "SELECT id, data FROM " + name_ + " WHERE " + key_column(key_number) +
                                  " = ? ORDER BY id"};
  }
  // With duplicates the limit of 1 leaves the lowest id; no match means no visit.
  visit_rows(Query{statement}.bind(key), 1, visit);
}

void Table::visit_rows(Query& query, std::size_t limit, const Visitor& visit) const {
  for (std::size_t count = 0; count < limit && query.step(); ++count) {
    const std::string_view record = query.bytes(1);
    // `ReadAhead` cuts its buffer at multiples of the record length, so one odd row would shift
    // those after it.
    if (record.size() != layout_.record_length()) throw Failure{BTR_STATUS_IO_ERROR};
    visit(query.number(0), record);
  }
}

void Table::bind_record(Query& query, std::string_view record) {
  query.bind(record);
  for (int number = 0; layout_.has_key(number); ++number) {
    // Kept in a member because the bound bytes must stay until the caller's query has run.
    layout_.extract_key(number, record, key_values_[number]);
    query.bind(key_values_[number]);
  }
}

RowId Table::insert(std::string_view record) {
  if (!insert_) {
    std::string sql = "INSERT INTO " + name_ + " (" + record_columns(layout_) + ") VALUES (?";
    for (std::size_t number = 0; number < layout_.keys().size(); ++number) sql += ", ?";
    insert_ = {connection_, sql + ")"};
  }
  Query query{insert_};
  bind_record(query, record);
  query.step();
  return connection_.last_inserted_id();
}

bool Table::update(RowId id, std::string_view expected, std::string_view record) {
  if (!update_) {
    // With two keys, parameters 1 to 3 are the new data and keys, 4 is the id and 5 the expected
    // data.
    update_ = {connection_, "UPDATE " + name_ + " SET " + record_columns(layout_, " = ?") +
                                " WHERE id = ? AND data = ?"};
  }
  Query query{update_};
  bind_record(query, record);
  query.bind(id).bind(expected).step();
  // No changed row means that the record is gone or holds other data by now.
  return connection_.changed_a_row();
}

bool Table::erase(RowId id, std::string_view expected) {
  if (!erase_) erase_ = {connection_, "DELETE FROM " + name_ + " WHERE id = ? AND data = ?"};
  Query{erase_}.bind(id).bind(expected).step();
  return connection_.changed_a_row();
}

void Table::erase_all() {
  // The layout and SQLite's numbering stay, so new rows still get unused ids.
  connection_.execute("DELETE FROM " + name_);
}

}  // namespace treasury::standin
