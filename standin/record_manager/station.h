// This process as one of the stations that share the files: what it has open, and its transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "standin/record_manager/cursor.h"
#include "standin/record_manager/data_file.h"
#include "standin/record_manager/transaction.h"

namespace treasury::standin {

/// Where a name leads. Fails with 11 for a name that is unusable.
std::filesystem::path keyed_file_path(std::span<const char> name);

class Station {
 public:
  /// A forked child is another station, with nothing open.
  static Station& instance();

  std::shared_ptr<DataFile> open(const std::filesystem::path& path);

  /// Whether a renaming may replace a file that holds the new name.
  enum class Renaming { REFUSING, REPLACING };

  /// These three fail with 85 for a file that another station has open or that the transaction
  /// has written, and a renaming also for such a file under the new name that it would replace.
  /// The station's own opens of the files answer 3006 from then on.
  void create(const std::filesystem::path& path, const Layout& layout, CreateMode mode);
  void remove(const std::filesystem::path& path);
  void rename(const std::filesystem::path& path, const std::filesystem::path& new_path,
              Renaming renaming);

  /// A position block holds one open: `release` ends any that was made at its address.
  void open(PositionBlock& block, const std::filesystem::path& path, OpenMode mode, Writes writes);
  void close(PositionBlock& block);
  void release(PositionBlock& block);

  /// Fails with 3 unless the block belongs to an open file.
  Cursor& cursor(const PositionBlock& block);

  void begin_transaction();
  void end_transaction();
  void abort_transaction();
  Transaction* transaction() { return transaction_ ? &*transaction_ : nullptr; }

 private:
  /// What a position block holds of its open. Tickets start at random, so garbage is none.
  using Ticket = std::uint64_t;

  struct Open {
    const PositionBlock* address;
    std::unique_ptr<Cursor> cursor;
  };

  Station();

  static void at_exit();
  static void in_forked_child();

  std::shared_ptr<DataFile> own_file(const std::filesystem::path& path);
  Claim seize(const std::filesystem::path& path);

  std::map<FileId, std::weak_ptr<DataFile>> files_;
  std::map<Ticket, Open> opens_;
  Ticket last_ticket_;
  std::optional<Transaction> transaction_;
  const Station* parent_ = nullptr;  ///< Kept as it was: its connections are the parent's to use.
};

}  // namespace treasury::standin
