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
bool file_exists(std::span<char> name);

/// What the existence test can tell of a file. Only its "00" shows the file there, and only the
/// record manager's "not found" shows it gone; any other answer tells nothing, and must decide
/// nothing that cannot be undone.
enum class FilePresence { PRESENT, ABSENT, UNKNOWN };
FilePresence file_presence(std::span<char> name);

/// Whether a file utility answered the record manager's "not found".
bool is_not_found(const CallResult& result);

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
