// Stations share the counters without locking them: the record manager refuses the later of two
// updates, and that station draws again.
#include "COPYS/report_writer/spool_numbering.h"

namespace treasury {
namespace {

SpoolCounterRecord new_counter(const Text<1>& environment) {
  SpoolCounterRecord counter;
  counter.spool_key.spool_environment = environment;
  return counter;
}

/// A counter that another station has just inserted serves as well.
bool insert_counter(SpoolFile& control_file, const Text<1>& environment) {
  SpoolCounterRecord counter = new_counter(environment);
  const Status status = control_file.send_until_unlocked(BTR_INSERT, bytes_of(counter));
  return status == BTR_STATUS_DUPLICATE_KEY || control_file.check(BTR_INSERT, status);
}

bool insert_counters(SpoolFile& control_file) {
  return insert_counter(control_file, "1") && insert_counter(control_file, "2");
}

/// Whether the file holds no record at or after the counter's key. The environment's jobs would
/// follow its counter there, and so would the next counter.
bool has_nothing_from(SpoolFile& control_file, SpoolCounterRecord counter) {
  return control_file.send_until_unlocked(BTR_GET_GREATER_OR_EQUAL, bytes_of(counter)) ==
         BTR_STATUS_END_OF_FILE;
}

/// A control file is left empty when the transaction of the run that created it is aborted, and
/// has only its first counter until that run has inserted the second.
bool read_counter(SpoolFile& control_file, SpoolCounterRecord& counter) {
  const Status status = control_file.send_until_unlocked(BTR_GET_EQUAL, bytes_of(counter));
  if (status != BTR_STATUS_KEY_NOT_FOUND) return control_file.check(BTR_GET_EQUAL, status);
  if (has_nothing_from(control_file, counter) && !insert_counters(control_file)) return false;
  return control_file.perform(BTR_GET_EQUAL, bytes_of(counter));
}

}  // namespace

void create_spool_control_file(SpoolFile& control_file) {
  const bool created = control_file.create_unless_present(
      {{UNIQUE, {{1, 11}}}, {DUPLICATES, {{1, 3}, {143, 8}, {4, 8}}}});
  if (created && control_file.open(OPEN_MODE_NORMAL) && insert_counters(control_file)) {
    control_file.close();
  }
}

std::optional<SpoolKey> draw_spool_key(SpoolFile& control_file, const Text<1>& environment,
                                       Draw draw) {
  SpoolCounterRecord counter = new_counter(environment);
  Status status;
  do {
    if (!read_counter(control_file, counter)) return std::nullopt;
    ++counter.last_spool_number;
    if (draw == Draw::FIRST && counter.numbering_marker == NUMBERING_RESTARTS) {
      counter.last_spool_number = 1;
    }
    status = control_file.send_until_unlocked(BTR_UPDATE, bytes_of(counter));
  } while (status == BTR_STATUS_CONFLICT);

  if (!control_file.check(BTR_UPDATE, status)) return std::nullopt;
  if (!control_file.perform(BTR_UNLOCK, bytes_of(counter))) return std::nullopt;
  SpoolKey key = counter.spool_key;
  key.spool_number = counter.last_spool_number.value();
  return key;
}

}  // namespace treasury
