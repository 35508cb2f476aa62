// The station's files, position blocks and transaction.
#include "standin/record_manager/station.h"

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "standin/record_manager/failure.h"
#include "standin/record_manager/whole_files.h"
#include "standin/runtime/paths.h"

namespace treasury::standin {
namespace {

namespace fs = std::filesystem;

// Keeps one station for the process and ties the names and position blocks of calls to open files.
// A path leads through its `FileId` to a `DataFile` shared by the opens of that file, and a block
// leads through the ticket in its bytes to a cursor. Replacing, removing and renaming a file first
// go through `seize`, which retires the station's own `DataFile`. A fork gives the child a fresh
// station, and a normal exit commits writes that are still gathered.
constinit Station* this_station = nullptr;

std::uint64_t ticket_in(const PositionBlock& block) {
  std::uint64_t ticket = 0;
  std::memcpy(&ticket, block.bytes.data(), sizeof ticket);
  return ticket;
}

}  // namespace

fs::path keyed_file_path(std::span<const char> name) {
  auto path = host_path(text_of(name));
  if (!path) throw Failure{BTR_STATUS_UNUSABLE_NAME};
  return std::move(*path);
}

// The random number fills the upper half and the count the lower. With 0x1A2B3C4D drawn, the first
// open gets 0x1A2B3C4D00000001; even when 0 is drawn, the first ticket is 1.
Station::Station() : last_ticket_(Ticket{std::random_device{}()} << 32U) {}

Station& Station::instance() {
  if (this_station == nullptr) {
    // Never deleted, since `at_exit` still needs it. The handlers are set up once; a forked child
    // inherits them with a station already in place.
    this_station = new Station;
    std::atexit(at_exit);
    pthread_atfork(nullptr, nullptr, in_forked_child);
  }
  return *this_station;
}

void Station::at_exit() {
  // Destroyed without a commit, as in `abort_transaction`, before the gathered writes are
  // committed.
  this_station->transaction_.reset();
  bool all_kept = true;
  for (const auto& [id, held] : this_station->files_) {
    const auto file = held.lock();
    std::error_code ignored;
    if (!file || !fs::exists(file->path(), ignored))
      continue;  // a deleted file has nothing to lose
    if (status_of([&] { file->commit_gathered_writes(); }) != BTR_STATUS_SUCCESS) all_kept = false;
  }
  if (all_kept) return;
  std::fputs("records written to a file that was never closed are lost\n", stderr);
  // `_Exit` does not flush, so the streams are flushed first; `std::exit` must not be called again
  // from an exit handler.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

void Station::in_forked_child() {
  const Station* parent = std::exchange(this_station, new Station);
  this_station->parent_ = parent;
  for (const auto& [id, held] : parent->files_) {
    if (const auto file = held.lock()) file->claim().drop();
  }
}

std::shared_ptr<DataFile> Station::own_file(const fs::path& path) {
  const auto id = FileId::of(path);
  const auto found = id ? files_.find(*id) : files_.end();
  return found == files_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<DataFile> Station::open(const fs::path& path) {
  if (auto file = own_file(path)) return file;
  std::erase_if(files_, [](const auto& entry) { return entry.second.expired(); });
  auto file = std::make_shared<DataFile>(path, Claim::share(path));
  // Filed under the identity that the claim holds, as the path could lead to another file by now.
  files_[file->claim().file_id()] = file;
  return file;
}

Claim Station::seize(const fs::path& path) {
  const auto file = own_file(path);
  if (!file) return Claim::seize(path);
  Claim claim = file->retire();
  files_.erase(claim.file_id());
  return claim;
}

void Station::create(const fs::path& path, const Layout& layout, CreateMode mode) {
  DraftFile draft{path};
  draft.make_keyed_file(layout);
  if (draft.take_free_destination()) return;
  if (mode == CREATE_UNLESS_PRESENT) throw Failure{BTR_STATUS_FILE_EXISTS};
  const Claim claim = seize(path);
  draft.replace_destination();
}

void Station::remove(const fs::path& path) {
  const Claim claim = seize(path);
  remove_whole_file(path);
}

void Station::rename(const fs::path& path, const fs::path& new_path, Renaming renaming) {
  if (renaming == Renaming::REFUSING) {
    // Checked before `seize`, so a name already taken leaves the station's opens alone.
    if (FileId::of(new_path)) throw Failure{BTR_STATUS_CREATE_FAILED};
    const Claim claim = seize(path);
    if (!move_whole_file(path, new_path)) throw Failure{BTR_STATUS_CREATE_FAILED};
    return;
  }
  const Claim claim = seize(path);
  const std::optional<FileId> replaced_file = FileId::of(new_path);
  // Must come before the second `seize`: the first has dropped the file from `files_`, so it would
  // no longer be recognised as the station's own.
  if (replaced_file == claim.file_id()) throw Failure{BTR_STATUS_CREATE_FAILED};  // itself
  std::optional<Claim> replaced;
  if (replaced_file) replaced.emplace(seize(new_path));
  replace_whole_file(path, new_path);
}

void Station::open(PositionBlock& block, const fs::path& path, OpenMode mode, Writes writes) {
  auto cursor = std::make_unique<Cursor>(open(path), mode, writes);
  opens_.emplace(++last_ticket_, Open{&block, std::move(cursor)});
  std::memcpy(block.bytes.data(), &last_ticket_, sizeof last_ticket_);
}

void Station::release(PositionBlock& block) {
  block = {};
  // Found by address, because the bytes that held the ticket may have been overwritten. Finding
  // nothing is no failure, unlike in `close`.
  const auto found =
      std::ranges::find(opens_, &block, [](const auto& entry) { return entry.second.address; });
  if (found != opens_.end()) opens_.extract(found).mapped().cursor->close();
}

void Station::close(PositionBlock& block) {
  // Taken out of the map first, so the open is over even if closing the cursor throws.
  const auto open = opens_.extract(ticket_in(block));
  if (open.empty()) throw Failure{BTR_STATUS_FILE_NOT_OPEN};
  block = {};
  open.mapped().cursor->close();
}

Cursor& Station::cursor(const PositionBlock& block) {
  const auto found = opens_.find(ticket_in(block));
  if (found == opens_.end()) throw Failure{BTR_STATUS_FILE_NOT_OPEN};
  return *found->second.cursor;
}

void Station::begin_transaction() {
  if (transaction_) throw Failure{BTR_STATUS_TRANSACTION_ALREADY_OPEN};
  transaction_.emplace();
}

void Station::end_transaction() {
  if (!transaction_) throw Failure{BTR_STATUS_NO_TRANSACTION};
  // If the commit throws, the reset is skipped and the transaction is still there to be aborted.
  transaction_->commit();
  transaction_.reset();
}

void Station::abort_transaction() {
  if (!transaction_) throw Failure{BTR_STATUS_NO_TRANSACTION};
  transaction_.reset();
}

}  // namespace treasury::standin
