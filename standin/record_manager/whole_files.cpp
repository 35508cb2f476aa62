// A station that died in a transaction leaves a rollback journal beside its file. The journal must
// be played back before the file moves, and must never meet another file under the same name.
#include "standin/record_manager/whole_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>

#include "standin/record_manager/failure.h"
#include "standin/record_manager/table.h"

namespace treasury::standin {
namespace {

namespace fs = std::filesystem;

// These steps remove, move or replace a database file together with its rollback journal. Each
// first settles the journal of a file that is to move or go, then changes the name with a rename
// or link, then synchronises the folder so that the change survives a crash. Where a rename cannot
// cross file systems, a draft copy is made beside the destination and put in place before the
// source is unlinked.
fs::path journal_of(fs::path path) {
  return path += "-journal";
}

bool synchronise(const fs::path& file_or_folder) {
  const int descriptor = open(file_or_folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool done = fsync(descriptor) == 0;
  close(descriptor);
  return done;
}

void play_back_journal(const fs::path& path) {
  if (!fs::exists(journal_of(path))) return;
  // Opening alone does not touch the file; this read makes SQLite find the journal and roll the
  // file back.
  Connection{path}.execute("PRAGMA schema_version");
  fs::remove(journal_of(path));
}

/// For a file that is about to go, and may well be damaged.
void discard_journal(const fs::path& path) {
  // The status is dropped on purpose, since a damaged file must not prevent its own removal.
  status_of([&] { play_back_journal(path); });
  fs::remove(journal_of(path));
}

enum class Move { DONE, NAME_TAKEN, OTHER_FILE_SYSTEM };

Move move_to_free_name(const fs::path& from, const fs::path& to) {
  // A journal whose file is gone would otherwise be played into the file that arrives under this
  // name.
  if (fs::exists(journal_of(to)) && !fs::exists(to)) fs::remove(journal_of(to));

  int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // Some file systems or kernels lack the flag. A link also fails with EEXIST on a taken name, so
  // nothing is overwritten here either.
  if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
    result = link(from.c_str(), to.c_str());
    if (result == 0) unlink(from.c_str());
  }
  if (result == 0) {
    synchronise(to.parent_path());
    return Move::DONE;
  }
  if (errno == EEXIST) return Move::NAME_TAKEN;
  if (errno == EXDEV) return Move::OTHER_FILE_SYSTEM;
  throw Failure{BTR_STATUS_IO_ERROR};
}

}  // namespace

// The draft shares the destination's folder, so that putting it in place is a rename within one
// file system.
DraftFile::DraftFile(fs::path destination)
    : destination_(std::move(destination)),
      path_(destination_.parent_path() /
            (".draft-" + std::to_string(getpid()) + '-' + std::to_string(std::random_device{}()))) {
}

DraftFile::~DraftFile() {
  std::error_code ignored;
  // Once the draft has been put in place, this path names nothing and the removal has no effect.
  fs::remove(path_, ignored);
}

void DraftFile::make_keyed_file(const Layout& layout) {
  std::ofstream{path_}.close();
  Connection connection{path_};
  connection.execute("PRAGMA journal_mode = OFF");  // a draft is thrown away, not rolled back
  Table::create(connection, layout);
}

void DraftFile::make_copy_of(const fs::path& source) {
  if (!fs::copy_file(source, path_) || !synchronise(path_)) throw Failure{BTR_STATUS_IO_ERROR};
}

void DraftFile::replace_destination() {
  // The old journal goes before the rename, or it would lie beside the new file.
  discard_journal(destination_);
  fs::rename(path_, destination_);
  synchronise(destination_.parent_path());
}

bool DraftFile::take_free_destination() {
  return move_to_free_name(path_, destination_) == Move::DONE;
}

void remove_whole_file(const fs::path& path) {
  discard_journal(path);
  fs::remove(path);
  synchronise(path.parent_path());
}

bool move_whole_file(const fs::path& path, const fs::path& new_path) {
  play_back_journal(path);
  const Move move = move_to_free_name(path, new_path);
  if (move != Move::OTHER_FILE_SYSTEM) return move == Move::DONE;

  DraftFile copy{new_path};
  copy.make_copy_of(path);
  if (!copy.take_free_destination()) return false;
  // The copy's name must be on disk before the source is unlinked, or a crash could lose both. If
  // either step fails, the copy is taken away and the source stays.
  if (!synchronise(new_path.parent_path()) || unlink(path.c_str()) != 0) {
    fs::remove(new_path);
    throw Failure{BTR_STATUS_IO_ERROR};
  }
  return true;
}

void replace_whole_file(const fs::path& path, const fs::path& new_path) {
  play_back_journal(path);
  discard_journal(new_path);
  std::error_code error;
  fs::rename(path, new_path, error);
  if (!error) {
    synchronise(new_path.parent_path());
    return;
  }
  if (error != std::errc::cross_device_link) throw Failure{BTR_STATUS_IO_ERROR};

  DraftFile copy{new_path};
  copy.make_copy_of(path);
  copy.replace_destination();
  if (unlink(path.c_str()) != 0) throw Failure{BTR_STATUS_IO_ERROR};
}

}  // namespace treasury::standin
