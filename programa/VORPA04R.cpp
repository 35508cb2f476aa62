// VORPA04R: rebuilds the voided-checks file by copying it, record by record, into a new file that
// then takes its place. The rebuild holds the old file to itself while it copies, so that no other
// station writes a record that the copy would miss. The old file steps aside only once the new one
// is whole, and the new one takes the path only where the old file aside still holds what it
// holds; the old file is removed once the new one has the path. Whatever a rebuild cut short
// leaves, the next rebuild on the station finds under the same names and settles before it begins,
// and no file that may hold the only copy of a record is removed.
#include <optional>

#include "COPYS/file_access/file_creation.h"
#include "COPYS/frame/free_file_name.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "platform/record_manager.h"
#include "platform/suite.h"
#include "records/voided_check_record.h"

namespace treasury {
namespace {

constexpr Label MODULE_LABEL = VoidedCheckFile::MODULE;
constexpr Creator CREATOR = cancelled("VORPR01");

/// A refused renaming is reported under a number that no operation of the record manager has, so
/// that the report reads as no failed call of it.
constexpr auto REFUSED_RENAMING_REPORTED_AS = static_cast<Operation>(99);

constexpr std::string_view NOT_PUT_BACK = "El archivo de cheques anulados no se pudo reponer";
constexpr std::string_view RECORDS_ARE_IN = ". Sus registros quedan en: ";

/// The names beside the path: `PATH.SSSSSSSS.old` for the old file aside and `.new` for a copy back
/// (SSSSSSSS the station's number). The file utilities take names of 44 characters, so where those
/// do not fit, the names are `SSSSSSSS.old` and `.new` in the path's folder; blank where even these
/// do not.
FilePath name_beside_path(std::string_view path, const Digits<8>& station,
                          std::string_view suffix) {
  const Digits<8> digits = file_name_digits(station);
  const auto fits = [](std::size_t length) { return length <= FilePath::WIDTH; };
  if (fits(path.size() + 1 + digits.WIDTH + suffix.size())) {
    return FilePath::joined({path, ".", digits, suffix});
  }
  const std::string_view folder = path.substr(0, path.find_last_of("\\:") + 1);
  if (fits(folder.size() + digits.WIDTH + suffix.size())) {
    return FilePath::joined({folder, digits, suffix});
  }
  return {};
}

/// What the path holds when a copy is to take it.
enum class AtThePath { OLD_FILE, NO_FILE };

/// What becomes of the records of a file beside the path's that the path's file lacks: they stay
/// apart, or are put into the path's file.
enum class LackedRecords { KEPT_APART, TAKEN_IN };

/// The files of one rebuild: the voided-checks file at its path; the rebuild file, the station's
/// number in the current directory, into which the records are copied and which then takes the
/// path; where the renaming across folders is refused, a copy back under the path's working name,
/// which takes the path in its place; and the aside name, under which the old file waits while a
/// copy takes its place.
class Rebuild {
 public:
  Rebuild(CommonArea& common_area, const FileLocation& location, NamedProgram& creator)
      : common_area_(common_area),
        outcome_(common_area),
        location_(location),
        creator_(creator),
        rebuild_file_name_(file_name_digits(common_area.station_number)),
        copy_back_name_(
            name_beside_path(location.path.trimmed(), common_area.station_number, ".new")),
        aside_name_(name_beside_path(location.path.trimmed(), common_area.station_number, ".old")) {
  }

  void run() {
    if (location_.record_length.value() > sizeof(VoidedCheckRecord)) {
      report(BTR_OPEN, BTR_STATUS_WRONG_DATA_LENGTH);
      return;
    }
    if (aside_name_.is_blank()) {
      report(BTR_OPEN, BTR_STATUS_UNUSABLE_NAME);  // no name beside the path fits
      return;
    }
    if (!settles_earlier_rebuild()) return;
    Status status = open_held(location_.path);
    if (status == BTR_STATUS_FILE_NOT_FOUND) {
      if (!restores_rebuild_file()) return;
      status = open_held(location_.path);
    }
    if (status == BTR_STATUS_FILE_NOT_FOUND || !succeeded(BTR_OPEN, status)) return;
    if (!settles_leftover_rebuild_file()) {
      close(source_, location_.path);
      return;
    }

    const bool copied = create(rebuild_file_name_) && copy_to(rebuild_file_name_);
    if (!close_both(location_.path, rebuild_file_name_) || !copied) {
      remove_file(bytes_of(rebuild_file_name_));
      return;
    }
    switch (places(bytes_of(rebuild_file_name_), AtThePath::OLD_FILE)) {
      case Placing::PLACED:
        break;
      case Placing::RENAMING_REFUSED:
        if (!copies_back(AtThePath::OLD_FILE)) settle_rebuild_file_left();
        break;
      case Placing::NOT_PLACED:
        remove_file(bytes_of(rebuild_file_name_));  // the old file holds its records
        break;
    }
  }

 private:
  /// A copy back cut short goes: the records it was copying are still in the rebuild file. An old
  /// file left aside comes back under the path or, where another file has the path by now, goes
  /// once that file has taken its records in.
  bool settles_earlier_rebuild() {
    remove_file(bytes_of(copy_back_name_));
    return settles_old_file_aside();
  }

  /// An old file aside comes back under an empty path. Where a file has been made at the path
  /// meanwhile (a module that found the path empty), each record of the old file that it lacks is
  /// put into it, and the old file then goes. False when the old file stays aside: the message
  /// names it.
  bool settles_old_file_aside() {
    const std::optional<bool> aside = is_there(bytes_of(aside_name_));
    if (!aside) return false;
    if (!*aside) return true;
    // The renaming back is refused where a file has taken the path since it was found empty: that
    // file then takes the old one in.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::optional<bool> taken_in = is_taken_in_at_the_path();
      if (!taken_in) break;
      if (*taken_in) {
        if (removes_old_file()) return true;
        break;
      }
      const CallResult putting_back = rename_file(bytes_of(aside_name_), bytes_of(location_.path));
      if (putting_back == RESULT_SUCCESS) return true;
      // A renaming that answers failure may have been made all the same.
      const std::optional<bool> still_aside = is_there(bytes_of(aside_name_));
      if (still_aside && !*still_aside) return true;
    }
    fail_naming(aside_name_.trimmed());
    return false;
  }

  /// Whether the path holds a file that has taken in every record of the old file aside: false
  /// where the path holds none. Nothing when that fails (reported). Both are held, so that no
  /// station writes to the old file once its records have been read.
  std::optional<bool> is_taken_in_at_the_path() {
    const Status status = open_held(location_.path);
    if (status == BTR_STATUS_FILE_NOT_FOUND) return false;
    if (!succeeded(BTR_OPEN, status)) return std::nullopt;
    bool taken = succeeded(BTR_OPEN, open(target_, bytes_of(aside_name_), OPEN_MODE_EXCLUSIVE));
    taken = taken && source_has_every_key_of_target(LackedRecords::TAKEN_IN).has_value();
    taken = close(target_, bytes_of(aside_name_)) && taken;
    if (!close(source_, location_.path) || !taken) return std::nullopt;
    return true;
  }

  /// The path holds no file. A rebuild file that an earlier rebuild left may hold the only copy of
  /// the records (the old file was removed before the rebuild file could take the path): it takes
  /// the path first, and is then rebuilt like any file. False when the path stays empty.
  bool restores_rebuild_file() {
    const std::optional<bool> left = is_there(bytes_of(rebuild_file_name_));
    if (left && !*left) return false;
    if (left && places_rebuild_file_in_empty_path()) return true;
    fail_naming(rebuild_file_name_.trimmed());
    return false;
  }

  /// A rebuild file left beside the file of the path goes once that file holds a record of each of
  /// its keys. An earlier rebuild left it before its file took the path, or after; one of its
  /// records that the path's file lacks may be that record's only copy: both files then stay as
  /// they are, and the message names the rebuild file.
  bool settles_leftover_rebuild_file() {
    const Status status = open(target_, rebuild_file_name_, OPEN_MODE_READ_ONLY);
    if (status == BTR_STATUS_FILE_NOT_FOUND) return true;
    if (!succeeded(BTR_OPEN, status)) return false;
    const std::optional<bool> found = source_has_every_key_of_target(LackedRecords::KEPT_APART);
    if (!close(target_, rebuild_file_name_) || !found) return false;
    if (!*found) {
      fail_naming(rebuild_file_name_.trimmed());
      return false;
    }
    const Removal removal = remove_keyed_file(common_area_, bytes_of(rebuild_file_name_));
    if (!removal.done) report(REMOVAL_REPORTED_AS, result_status(removal.result));
    return removal.done;
  }

  /// Whether the source holds a record of each key of the target, once those that it lacked have
  /// been taken in where `lacked` says so. Nothing when a read or an insert fails.
  std::optional<bool> source_has_every_key_of_target(LackedRecords lacked) {
    record_ = filled_with<VoidedCheckRecord>('\0');  // the lowest key of all
    Operation reading = BTR_GET_GREATER_OR_EQUAL;
    std::optional<VoidedCheckRecord> last_read;
    Status read;
    for (; (read = target_.request(common_area_, reading, record_)) == BTR_STATUS_SUCCESS;
         reading = BTR_GET_NEXT) {
      last_read = record_;
      VoidedCheckRecord found = record_;
      const Status look_up = source_.request(common_area_, BTR_GET_EQUAL, found);
      if (look_up == BTR_STATUS_KEY_NOT_FOUND) {
        if (lacked == LackedRecords::KEPT_APART) return false;
        if (!succeeded(BTR_INSERT, source_.request(common_area_, BTR_INSERT, record_))) {
          return std::nullopt;
        }
      } else if (!succeeded(BTR_GET_EQUAL, look_up)) {
        return std::nullopt;
      }
    }
    if (read != BTR_STATUS_END_OF_FILE) {
      report(reading, read);
      return std::nullopt;
    }
    if (!ends_after(target_, reading, last_read)) return std::nullopt;
    return true;
  }

  /// Where a rebuild file alone holds the records, it takes the empty path by a renaming or, where
  /// that is refused (the current directory may be on another drive), by a copy back.
  bool places_rebuild_file_in_empty_path() {
    switch (places(bytes_of(rebuild_file_name_), AtThePath::NO_FILE)) {
      case Placing::PLACED:
        return true;
      case Placing::RENAMING_REFUSED:
        return copies_back(AtThePath::NO_FILE);
      case Placing::NOT_PLACED:
        break;
    }
    return false;
  }

  enum class Placing {
    PLACED,            ///< The copy has the path; the old file, if any, is gone.
    RENAMING_REFUSED,  ///< The copy waits; the path holds the old file, or a file that has taken
                       ///< the old file's records in.
    NOT_PLACED,        ///< The copy waits; the path holds the old file (reported), or the old
                       ///< file waits aside (flagged).
  };

  /// Gives the whole copy the path. Where the path holds the old file, the old file steps aside
  /// first and, held there to the rebuild alone, is compared with the copy record by record:
  /// another station may have written to it between the copy's end and its step aside, and a copy
  /// that differs does not take its place. Whatever keeps the copy from the path, the old file is
  /// then settled as before a rebuild.
  Placing places(std::span<char> copy, AtThePath at_the_path) {
    if (at_the_path == AtThePath::OLD_FILE && !steps_old_file_aside(copy)) {
      settles_old_file_aside();
      return Placing::NOT_PLACED;
    }
    if (renames_into_empty_path(copy)) {
      if (at_the_path == AtThePath::OLD_FILE) removes_old_file();
      return Placing::PLACED;
    }
    if (at_the_path == AtThePath::OLD_FILE && !settles_old_file_aside()) return Placing::NOT_PLACED;
    return Placing::RENAMING_REFUSED;
  }

  /// The copy takes the path only while the path holds no file, so that no renaming can replace
  /// one: a file that another station's module makes there meanwhile keeps the path. A refusal is
  /// reported, as 59 where the path holds a file.
  bool renames_into_empty_path(std::span<char> copy) {
    const std::optional<bool> taken = is_there(bytes_of(location_.path));
    if (!taken) return false;
    if (*taken) {
      report(REFUSED_RENAMING_REPORTED_AS, BTR_STATUS_FILE_EXISTS);
      return false;
    }
    const CallResult renaming = rename_file(copy, bytes_of(location_.path));
    if (renaming == RESULT_SUCCESS) return true;
    // A renaming that answers failure may have been made all the same.
    const std::optional<bool> copy_stays = is_there(copy);
    if (copy_stays && !*copy_stays && is_there(bytes_of(location_.path)) == true) return true;
    report(REFUSED_RENAMING_REPORTED_AS, result_status(renaming));
    return false;
  }

  /// True once the old file is aside and holds what the copy holds. It is held for the comparison:
  /// a station that opened it at the path before it stepped aside may still have it open, and
  /// write to it once it has been compared.
  bool steps_old_file_aside(std::span<char> copy) {
    const CallResult stepping = rename_file(bytes_of(location_.path), bytes_of(aside_name_));
    if (stepping != RESULT_SUCCESS) {
      // A renaming that answers failure may have been made all the same.
      const std::optional<bool> aside = is_there(bytes_of(aside_name_));
      if (!aside) return false;
      if (!*aside) {
        report(REFUSED_RENAMING_REPORTED_AS, result_status(stepping));
        return false;
      }
    }
    bool same = succeeded(BTR_OPEN, open(source_, copy, OPEN_MODE_READ_ONLY)) &&
                succeeded(BTR_OPEN, open(target_, bytes_of(aside_name_), OPEN_MODE_EXCLUSIVE)) &&
                holds_the_same_records();
    same = close(target_, bytes_of(aside_name_)) && same;
    return close(source_, copy) && same;
  }

  /// Whether the source and the target hold the same records, read in key order. A difference is
  /// reported as the read that met it, with the status of a record changed since it was read.
  bool holds_the_same_records() {
    auto source_record = filled_with<VoidedCheckRecord>('\0');  // the lowest key of all
    auto target_record = source_record;
    const std::size_t length = location_.record_length.value();
    for (Operation reading = BTR_GET_GREATER_OR_EQUAL;; reading = BTR_GET_NEXT) {
      const Status source_read = source_.request(common_area_, reading, source_record);
      const Status target_read = target_.request(common_area_, reading, target_record);
      for (const Status read : {source_read, target_read}) {
        if (read != BTR_STATUS_SUCCESS && read != BTR_STATUS_END_OF_FILE) {
          report(reading, read);
          return false;
        }
      }
      const bool both_ended = source_read == BTR_STATUS_END_OF_FILE && source_read == target_read;
      if (both_ended) return true;
      const bool same = source_read == target_read && text_of(source_record).substr(0, length) ==
                                                          text_of(target_record).substr(0, length);
      if (!same) {
        report(reading, BTR_STATUS_CONFLICT);
        return false;
      }
    }
  }

  /// Once the file at the path holds its records. An old file that stays is settled by the next
  /// rebuild.
  bool removes_old_file() {
    const Removal removal = remove_keyed_file(common_area_, bytes_of(aside_name_));
    if (!removal.done) report(REMOVAL_REPORTED_AS, result_status(removal.result));
    return removal.done;
  }

  /// Copies a whole file again under the path's working name, which then takes the path: where the
  /// path has no file, the rebuild file; otherwise the file at the path, held again, which holds
  /// the old file's records with whatever other stations have written since. The rebuild file goes
  /// once the copy has the path. A copy that fails goes; one that cannot be removed is removed by
  /// the next rebuild.
  bool copies_back(AtThePath at_the_path) {
    FilePath& copy_name = copy_back_name_;
    FilePath& copied_file = at_the_path == AtThePath::NO_FILE ? rebuild_file_name_ : location_.path;
    const bool opened = at_the_path == AtThePath::NO_FILE
                            ? succeeded(BTR_OPEN, open(source_, copied_file, OPEN_MODE_READ_ONLY))
                            : succeeded(BTR_OPEN, open_held(location_.path));
    const bool copied = opened && create(copy_name) && copy_to(copy_name);
    if (close_both(copied_file, copy_name) && copied &&
        places(bytes_of(copy_name), at_the_path) == Placing::PLACED) {
      remove_file(bytes_of(rebuild_file_name_));  // a file that stays goes in the next rebuild
      return true;
    }
    remove_file(bytes_of(copy_name));  // one that stays goes in the next rebuild
    return false;
  }

  /// After a rebuild file that could not take the path, neither renamed nor copied back: it was
  /// found the same as the old file, which then came back to the path or was taken into a file made
  /// there meanwhile. The path's file thus holds its records, but for those that other stations
  /// have deleted since, which must not come back: the rebuild file goes. Where the path holds no
  /// file (the old file still aside, named), it stays.
  void settle_rebuild_file_left() {
    if (is_there(bytes_of(location_.path)) != true) {
      fail_naming(rebuild_file_name_.trimmed());
      return;
    }
    remove_file(bytes_of(rebuild_file_name_));  // a file that stays goes in the next rebuild
  }

  /// The first failure names the file that holds the records.
  void fail_naming(std::string_view file_name) {
    if (outcome_.failed()) return;
    outcome_.fail(NOT_PUT_BACK);
    outcome_.name_file(RECORDS_ARE_IN, file_name);
  }

  bool create(const FilePath& path) {
    return data_file_creation(common_area_, CREATOR, creator_, Label::filled('\0'), MODULE_LABEL,
                              {path, location_.record_length, location_.page_size});
  }

  /// False for an empty source too: there is nothing to rebuild. A record that the new file refuses
  /// as a duplicate fails the copy like any other refused insert: a file made by another creator
  /// may repeat key 0, and the copy must hold every record to take the old file's place.
  bool copy_to(FilePath& path) {
    if (!succeeded(BTR_OPEN, open(target_, path, OPEN_MODE_ACCELERATED))) return false;

    record_ = filled_with<VoidedCheckRecord>('\0');  // the lowest key of all
    Status read = source_.request(common_area_, BTR_GET_GREATER_OR_EQUAL, record_);
    const bool has_no_records = read == BTR_STATUS_END_OF_FILE ||
                                read == BTR_STATUS_FILE_NOT_OPEN || read == BTR_STATUS_NO_SUCH_KEY;
    if (has_no_records || !succeeded(BTR_GET_GREATER_OR_EQUAL, read)) return false;

    std::optional<VoidedCheckRecord> last_copied;
    do {
      if (!succeeded(BTR_INSERT, target_.request(common_area_, BTR_INSERT, record_))) return false;
      last_copied = record_;
      read = source_.request(common_area_, BTR_GET_NEXT, record_);
    } while (read == BTR_STATUS_SUCCESS);
    if (read != BTR_STATUS_END_OF_FILE) {
      report(BTR_GET_NEXT, read);
      return false;
    }
    return ends_after(source_, BTR_GET_NEXT, last_copied);
  }

  /// Whether the file ends after `last_read`, the last record that a reading in key order gave
  /// before `reading` answered its end of file (nothing where the first read did). An end that
  /// comes too early must not let a part of a file stand for the whole: it is reported as the read
  /// that gave it.
  bool ends_after(KeyedFile& file, Operation reading,
                  const std::optional<VoidedCheckRecord>& last_read) {
    auto last = filled_with<VoidedCheckRecord>('\0');
    const Status status = file.request(common_area_, BTR_GET_LAST, last);
    const bool is_empty = status == BTR_STATUS_END_OF_FILE;
    if (!is_empty && !succeeded(BTR_GET_LAST, status)) return false;
    const std::size_t length = location_.record_length.value();
    const bool ends = last_read ? !is_empty && text_of(last).substr(0, length) ==
                                                   text_of(*last_read).substr(0, length)
                                : is_empty;
    if (!ends) report(reading, BTR_STATUS_END_OF_FILE);
    return ends;
  }

  /// Whether a file is there, by the record manager's own word: its Open answers 12 for a file
  /// that is not. Nothing, reported, where the Open answers anything else.
  std::optional<bool> is_there(std::span<char> name) {
    const Status status = target_.open(common_area_, name, OPEN_MODE_READ_ONLY, bytes_of(record_),
                                       location_.record_length);
    if (status == BTR_STATUS_FILE_NOT_FOUND) return false;
    if (!succeeded(BTR_OPEN, status)) return std::nullopt;
    const Status closing = target_.close(common_area_, name, bytes_of(record_));
    if (closing != BTR_STATUS_SUCCESS) report(BTR_CLOSE, closing);
    return true;
  }

  /// The voided-checks file, open to this rebuild alone: another station's open meanwhile is
  /// refused, and none of its writes can be missing from the copy.
  Status open_held(FilePath& path) { return open(source_, path, OPEN_MODE_EXCLUSIVE); }

  Status open(KeyedFile& file, std::span<char> name, OpenMode mode) {
    return file.open(common_area_, name, mode, bytes_of(record_), location_.record_length);
  }
  Status open(KeyedFile& file, FilePath& path, OpenMode mode) {
    return open(file, bytes_of(path), mode);
  }

  bool close(KeyedFile& file, std::span<char> name) {
    return !file.is_open() ||
           succeeded(BTR_CLOSE, file.close(common_area_, name, bytes_of(record_)));
  }
  bool close(KeyedFile& file, FilePath& path) { return close(file, bytes_of(path)); }

  bool close_both(FilePath& source_path, FilePath& target_path) {
    const bool source_closed = close(source_, source_path);
    return close(target_, target_path) && source_closed;
  }

  /// Reports a failure.
  bool succeeded(Operation operation, Status status) {
    if (status != BTR_STATUS_SUCCESS) report(operation, status);
    return status == BTR_STATUS_SUCCESS;
  }

  void report(Operation operation, Status status) {
    report_error(common_area_, MODULE_LABEL, operation, status);
  }

  CommonArea& common_area_;
  RunOutcome outcome_;
  FileLocation location_;
  NamedProgram& creator_;
  FilePath rebuild_file_name_;
  FilePath copy_back_name_;  ///< Both beside the path, as `name_beside_path` gives them.
  FilePath aside_name_;
  KeyedFile source_;
  KeyedFile target_;
  VoidedCheckRecord record_ = filled_with<VoidedCheckRecord>('\0');
};

class VoidedChecksRebuild {
 public:
  void run(CommonArea& common_area) {
    constexpr RunNames NAMES{.audit_name = "VORPA04R", .program_id = "VORPA04R"};
    // The audit log receives the status of the catalogue read.
    audited_run(common_area, NAMES, request_items_, [&] {
      const FileLocation location = catalogue_lookup(common_area, MODULE_LABEL, request_items_);
      common_area.current_program_id = NAMES.program_id;  // GUMBR01 may have put its own there
      if (!location.path.is_blank()) Rebuild{common_area, location, creator_}.run();
    });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_;  ///< Binary zeros at first; lent to the catalogue read.
  NamedProgram creator_{CREATOR.name};
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPA04R, treasury::VoidedChecksRebuild, 1)
