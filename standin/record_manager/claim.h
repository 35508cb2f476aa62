// A station's claim on a file: shared while it has the file open, sole while it has it open
// exclusively or is replacing it. The system drops the claim when the process dies.
//
// Closing any descriptor of a file drops all the locks that SQLite holds on it in this process. So
// a station has at most one claim on a file, and it outlives the file's connections.
#pragma once

#include <sys/types.h>

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace treasury::standin {

/// Tells files apart whatever names they go by.
struct FileId {
  dev_t device;
  ino_t inode;

  /// Nothing when there is no such file.
  static std::optional<FileId> of(const std::filesystem::path& path);

  auto operator<=>(const FileId&) const = default;
};

class Claim {
 public:
  /// Fails with 12 for a missing file, and with 88 when another station's claim is sole.
  static Claim share(const std::filesystem::path& path);

  /// For replacing or removing the file. Fails with 85 when another station has it open.
  static Claim seize(const std::filesystem::path& path);

  Claim(Claim&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~Claim() { drop(); }

  /// Turns a shared claim into one as `seize` makes it.
  bool try_to_seize();
  bool try_to_make_sole();
  void make_shared();
  void drop();

  FileId file_id() const;

  /// The number that SQLite raises in the file's header with every commit.
  std::uint32_t change_counter() const;

 private:
  explicit Claim(const std::filesystem::path& path);

  int descriptor_;
};

}  // namespace treasury::standin
