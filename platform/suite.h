// The suite's general programs: error report, messages, text cleaning and file utilities.
#pragma once

#include <span>
#include <string_view>

#include "records/catalogue_record.h"
#include "records/common_area.h"

namespace treasury {

/// The library of the system module, which holds the catalogue.
inline constexpr const char* SYSTEM_LIBRARY = "tarvendo-01.dll";

/// Reports an unexpected status through GUMBR31, which keeps its working data.
void report_error(CommonArea& common_area, Label label, Operation operation, Status status);

/// The same, after which GUMBR31 is cancelled.
void report_error_and_cancel(CommonArea& common_area, Label label, Operation operation,
                             Status status);

/// What a module that deletes its file on a close shows when the file is still there.
inline constexpr std::string_view MESSAGE_FILE_NOT_REMOVED = "000114531";

/// Shows a message through GUMBR53. `message_number` is eight digits and the message's kind.
void show_message(CommonArea& common_area, std::string_view message_number);

/// The same, after which GUMBR53 is cancelled.
void show_message_and_cancel(CommonArea& common_area, std::string_view message_number);

/// Has QUITA clean a text of up to 4096 characters in place.
void clean_text(CommonArea& common_area, std::span<char> text);

// The file utilities take a name at the width of its field: `file_exists(bytes_of(path))`.

/// EXIST's word. Its "00" shows the file there; any other answer is its "missing", which a suite
/// may give for a file that is there all the same. Take that "missing" only where a wrong one can
/// neither lose nor replace anything: where it only chooses a name, or where the step that follows
/// refuses by itself (a renaming that never replaces a file, a Create that leaves a file in place).
bool file_exists(std::span<char> name);

/// Whether a file is there, for a decision that a wrong "missing" would make wrong beyond repair:
/// removing or replacing a file, posting twice, taking an input for empty. EXIST's "00" shows the
/// file there; otherwise the owner of the file's kind decides, and only its own "not found" shows
/// the file gone. Any other answer tells nothing: keep what stands, and say so.
enum class FilePresence { PRESENT, ABSENT, UNKNOWN };

/// For a file of lines: the file handler's open for input, whose "35" is "not found".
FilePresence text_file_presence(std::span<char> name);

/// For a keyed file: the record manager's Open, read-only and with the common area's owner name,
/// whose 12 is "not found". Only its 0 shows the file there: what its other answers mean is the
/// record manager's own.
FilePresence keyed_file_presence(CommonArea& common_area, std::span<char> name);

/// A removal and what it answered. REMOVE's "00" shows the file removed; nothing is promised of any
/// other answer, so the file counts as gone only where the presence test of its kind then finds
/// none. A removal of a file that was never there is done too.
struct Removal {
  CallResult result;
  bool done;
};
Removal remove_text_file(std::span<char> name);
Removal remove_keyed_file(CommonArea& common_area, std::span<char> name);

CallResult remove_file(std::span<char> name);
CallResult rename_file(std::span<char> name, std::span<char> new_name);

/// The operations under which an error report shows a removal or a renaming that failed.
inline constexpr Operation REMOVAL_REPORTED_AS = BTR_DELETE;
inline constexpr Operation RENAMING_REPORTED_AS = BTR_CREATE;

/// A file utility's result as the status that an error report takes: "85" is 85.
inline Status result_status(const CallResult& result) {
  return status_of(Text<7>::joined({"00000", result}));
}

}  // namespace treasury
