// Text files of one record a line, written with CR LF and read with or without the CR.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "records/fields.h"
#include "standin/runtime/handled_file.h"

namespace treasury::standin {
namespace {

// Records are read and written one after another through a C stream, padded with blanks on reading
// and stripped of them on writing. The stream exists after a successful open and until close, and
// the other operations rely on that. The first failure in writing or closing is kept and returned
// from then on, so a later success cannot hide it.
FileStatus last_failure() {
  if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return FILE_DISK_FULL;
  return errno == EACCES || errno == EROFS ? FILE_NOT_PERMITTED : FILE_IO_ERROR;
}

class LineSequentialFile final : public HandledFile {
 public:
  FileStatus open(const std::filesystem::path& path, FileMode mode) override {
    if (mode == FileMode::INPUT_OUTPUT) return FILE_NOT_PERMITTED;
    is_output_ = mode == FileMode::OUTPUT;
    stream_ = std::fopen(path.c_str(), is_output_ ? "wbe" : "rbe");
    if (stream_ != nullptr) return FILE_DONE;
    // For output, a missing folder is an I/O error, not a missing file.
    return !is_output_ && (errno == ENOENT || errno == ENOTDIR) ? FILE_MISSING : last_failure();
  }

  FileStatus read_next(std::span<char> record) override {
    int c = std::getc(stream_);
    // At the end of the file the record is left as it was.
    if (c == EOF) return std::ferror(stream_) ? FILE_IO_ERROR : FILE_AT_END;

    std::ranges::fill(record, ' ');
    for (std::size_t length = 0; c != EOF && c != '\n'; ++length) {
      // Looking one character ahead tells a CR that ends a line from one within it. "AB", CR, LF
      // fills a record of 4 with "AB" and two blanks. What exceeds the record is read and dropped,
      // and a last line without LF still counts.
      const int next = std::getc(stream_);
      const bool is_line_end = c == '\r' && next == '\n';
      if (length < record.size() && !is_line_end) record[length] = static_cast<char>(c);
      c = next;
    }
    return std::ferror(stream_) ? FILE_IO_ERROR : FILE_DONE;
  }

  FileStatus read_by_key(std::span<char> /*record*/) override { return FILE_NOT_PERMITTED; }

  FileStatus write(std::string_view record) override {
    note(put(without_trailing_blanks(record)) && put("\r\n"));
    return first_failure_;
  }

  FileStatus close() override {
    // A device that cannot be synchronised has nothing to lose.
    if (is_output_)
      note(std::fflush(stream_) == 0 && (fsync(fileno(stream_)) == 0 || errno == EINVAL));
    note(std::fclose(stream_) == 0);
    return first_failure_;
  }

 private:
  bool put(std::string_view bytes) {
    // Writing zero bytes would return 0 and look like a failure, so a blank record needs this
    // check.
    return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream_) == 1;
  }

  void note(bool succeeded) {
    // This must directly follow the failed call, while errno still belongs to it.
    if (!succeeded && first_failure_ == FILE_DONE) first_failure_ = last_failure();
  }

  std::FILE* stream_ = nullptr;
  bool is_output_ = false;
  FileStatus first_failure_ = FILE_DONE;
};

}  // namespace

std::unique_ptr<HandledFile> make_line_sequential_file() {
  return std::make_unique<LineSequentialFile>();
}

}  // namespace treasury::standin
