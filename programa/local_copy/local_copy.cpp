// The local copy's name, and its opens and closes.
#include "programa/local_copy/local_copy.h"

#include "platform/suite.h"

namespace treasury {

/// The data file's name with its last ".DAT" as ".ACT". Without one there is no copy, for it would
/// take the data file's place.
std::optional<LocalCopy::Name> LocalCopy::build_local_copy_name(const FilePath& data_file) {
  Name name = data_file;
  const std::size_t extension = name.view().rfind(".DAT");
  if (extension == std::string_view::npos) return std::nullopt;
  name.put(extension + 1, ".ACT");
  return name;
}

void LocalCopy::open(const FilePath& data_file) {
  open_was_tried_ = true;
  name_ = is_stale_ ? std::nullopt : build_local_copy_name(data_file);
  if (!name_) return;
  // A copy that is there all the same is emptied: it holds nothing that the data file does not.
  if (!file_exists(bytes_of(*name_))) make_empty(*name_);
  if (!file_.open_input(*name_).ok()) name_.reset();
}

void LocalCopy::close() {
  file_.close();
  name_.reset();
  open_was_tried_ = false;
}

bool LocalCopy::read(Key19CachedRecord& record) {
  Key19CachedRecord copy_record = record;
  if (!file_.is_open() || !file_.read_by_key(copy_record).ok()) return false;
  record = copy_record;
  return true;
}

void LocalCopy::begin_fill() {
  if (!name_) return;
  file_.close();
  file_.open_input_output(*name_);
}

void LocalCopy::end_fill(const Key19CachedRecord* record) {
  if (!name_) return;
  if (record != nullptr && file_.is_open()) file_.write(*record);
  file_.close();
  file_.open_input(*name_);
}

FileStatus LocalCopy::clear(const FilePath& data_file) {
  close();
  const auto name = build_local_copy_name(data_file);
  const FileStatus status = name ? make_empty(*name) : FileStatus{};
  is_stale_ = !status.ok();
  return status;
}

/// A copy left in place would answer with records as they were before the change, so only the file
/// handler's word that there is none spares the clearing.
FileStatus LocalCopy::clear_if_present(const FilePath& data_file) {
  close();
  auto name = build_local_copy_name(data_file);
  if (!name || text_file_presence(bytes_of(*name)) == FilePresence::ABSENT) return {};
  return clear(data_file);
}

FileStatus LocalCopy::make_empty(const Name& name) {
  const FileStatus status = file_.open_output(name);
  return status.ok() ? file_.close() : status;
}

}  // namespace treasury
