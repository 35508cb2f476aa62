// Claims as locks on two bytes far below those that SQLite locks. They are locks of the open file
// description, which SQLite's own unlocking does not touch.
#include "standin/record_manager/claim.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "standin/record_manager/failure.h"

namespace treasury::standin {
namespace {

/// Held for a moment by whoever opens or replaces the file, and waited for. An open that meets a
/// replacement thus finds the new file instead of a clash.
constexpr off_t GATE_BYTE = 0;
constexpr off_t CLAIM_BYTE = 1;

constexpr off_t CHANGE_COUNTER_OFFSET = 24;

bool lock(int descriptor, off_t byte, short type) {
  struct flock range {};
  range.l_type = type;
  range.l_start = byte;
  range.l_len = 1;
  while (fcntl(descriptor, byte == GATE_BYTE ? F_OFD_SETLKW : F_OFD_SETLK, &range) != 0) {
    if (errno == EAGAIN || errno == EACCES) return false;
    if (errno != EINTR) throw Failure{BTR_STATUS_IO_ERROR};
  }
  return true;
}

[[noreturn]] void fail_to_reach_file() {
  if (errno == ENOENT || errno == ENOTDIR) throw Failure{BTR_STATUS_FILE_NOT_FOUND};
  if (errno == EISDIR) throw Failure{BTR_STATUS_NOT_A_KEYED_FILE};
  throw Failure{errno == ENAMETOOLONG ? BTR_STATUS_UNUSABLE_NAME : BTR_STATUS_IO_ERROR};
}

}  // namespace

std::optional<FileId> FileId::of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return FileId{status.st_dev, status.st_ino};
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  fail_to_reach_file();
}

Claim::Claim(const std::filesystem::path& path)
    : descriptor_(open(path.c_str(), O_RDWR | O_CLOEXEC)) {
  if (descriptor_ < 0 && (errno == EACCES || errno == EROFS)) {
    descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (descriptor_ < 0) fail_to_reach_file();
}

Claim Claim::share(const std::filesystem::path& path) {
  while (true) {
    Claim claim{path};
    lock(claim.descriptor_, GATE_BYTE, F_RDLCK);
    if (FileId::of(path) != claim.file_id()) continue;  // replaced while we waited
    if (!lock(claim.descriptor_, CLAIM_BYTE, F_RDLCK)) throw Failure{BTR_STATUS_MODE_CLASH};
    lock(claim.descriptor_, GATE_BYTE, F_UNLCK);
    return claim;
  }
}

Claim Claim::seize(const std::filesystem::path& path) {
  while (true) {
    Claim claim{path};
    const bool seized = claim.try_to_seize();
    if (FileId::of(path) != claim.file_id()) continue;  // replaced while we waited
    if (!seized) throw Failure{BTR_STATUS_FILE_IN_USE};
    return claim;
  }
}

bool Claim::try_to_seize() {
  lock(descriptor_, GATE_BYTE, F_WRLCK);
  if (try_to_make_sole()) return true;
  lock(descriptor_, GATE_BYTE, F_UNLCK);
  return false;
}

// NOLINTBEGIN(readability-make-member-function-const): they change the claim.
bool Claim::try_to_make_sole() {
  return lock(descriptor_, CLAIM_BYTE, F_WRLCK);
}

void Claim::make_shared() {
  if (descriptor_ >= 0) lock(descriptor_, CLAIM_BYTE, F_RDLCK);
}
// NOLINTEND(readability-make-member-function-const)

void Claim::drop() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

FileId Claim::file_id() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) throw Failure{BTR_STATUS_IO_ERROR};
  return {status.st_dev, status.st_ino};
}

std::uint32_t Claim::change_counter() const {
  std::uint32_t counter = 0;
  if (pread(descriptor_, &counter, sizeof counter, CHANGE_COUNTER_OFFSET) != sizeof counter) {
    throw Failure{BTR_STATUS_IO_ERROR};
  }
  return counter;
}

}  // namespace treasury::standin
