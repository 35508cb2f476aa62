// One keyed file as one station holds it, however many times the station has opened it.
#pragma once

#include <filesystem>
#include <optional>

#include "records/record_manager_codes.h"
#include "standin/record_manager/claim.h"
#include "standin/record_manager/table.h"

namespace treasury::standin {

class DataFile {
 public:
  /// Equal versions mean that nobody has changed the file in between.
  struct Version {
    std::uint64_t own_changes = 0;
    std::uint32_t commits = 0;

    bool operator==(const Version&) const = default;
  };

  DataFile(std::filesystem::path path, Claim claim);
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  const Layout& layout() const { return layout_; }
  Version version() const { return {own_changes_, claim_.change_counter()}; }
  Claim& claim() { return claim_; }

  /// Fails with 3006 once the station has replaced, removed or renamed the file.
  void require_in_place() const;

  Table& table();
  Table& table_to_change();

  /// From now on reads and writes go through a transaction's connection.
  void enter_transaction(Connection& connection, const std::string& schema);
  void leave_transaction();
  bool in_transaction() const { return transaction_table_.has_value(); }

  /// Holds the following writes back until `commit_gathered_writes`. Should they be lost, every
  /// later use of the file fails.
  void gather_writes();
  void commit_gathered_writes();

  /// Fails with 88 when another station has the file open.
  void begin_exclusive_open();
  void end_exclusive_open() noexcept;

  /// Gives the file up for replacement and hands on the claim, seized. Fails with 85 when another
  /// station has it open or the transaction has written it.
  Claim retire();

 private:
  void require_gathered_writes_kept() const;

  std::filesystem::path path_;
  Claim claim_;
  std::optional<Connection> connection_;  ///< Nothing once retired.
  Layout layout_;
  std::optional<Table> own_table_;
  std::optional<Table> transaction_table_;
  std::uint64_t own_changes_ = 0;
  int exclusive_opens_ = 0;
  bool gathering_ = false;
};

}  // namespace treasury::standin
