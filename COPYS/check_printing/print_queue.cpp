// Numbers a check's lines and inserts them into the queue.
#include "COPYS/check_printing/print_queue.h"

#include <vector>

#include "platform/suite.h"
#include "records/print_line.h"

namespace treasury {
namespace {

constexpr Label QUEUE_LABEL = "TRABAJO";
constexpr std::string_view CHECK_RECORD_TYPE = "82";
constexpr std::string_view NOT_QUEUED = "No se pudo guardar el cheque en la cola de impresi\xF3n";
constexpr std::string_view PART_STAYS =
    "No se pudo guardar el cheque en la cola de impresi\xF3n y parte de \xE9l queda en ella: "
    "secuencia ";

/// Adds 1 to the last `digits` of the sequence, which wrap by themselves.
void count_on(Digits<4>& sequence, std::size_t digits) {
  const std::size_t first = sizeof sequence - digits + 1;
  sequence.put(first, Digits<4>{sequence.value() + 1}.part(first));
}

}  // namespace

void PrintQueue::add(const CheckLines& lines) {
  const Status status =
      file_.open(common_area_, bytes_of(common_area_.print_queue_path), OPEN_MODE_ACCELERATED,
                 bytes_of(common_area_.btrieve_owner_name), sizeof(PrintQueueRecord));
  if (report_if_failed(BTR_OPEN, status)) {
    run_.outcome.fail(NOT_QUEUED);
    return;
  }

  PrintQueueRecord record;
  record.queue_user_number = common_area_.print_user_number;
  record.queue_record_type = CHECK_RECORD_TYPE;
  record.queue_sequence = common_area_.caller_operation.part(3);
  record.carriage_control = NEW_PAGE;
  record.print_queue_code = common_area_.print_queue_code();
  record.print_queue_number = common_area_.print_queue_number.value();
  std::vector<Digits<4>> queued;
  queued.reserve(lines.size());
  for (const CheckLine& line : lines) {
    record.queue_line_text = line.text;
    if (report_if_failed(BTR_INSERT, insert_under_next_free_number(record))) {
      // The queue's reader would print the head of the check as a check.
      if (withdraw(record, queued)) {
        run_.outcome.fail(NOT_QUEUED);
      } else {
        run_.outcome.fail(Text<200>::joined({PART_STAYS, queued.front()}));
      }
      return;
    }
    queued.push_back(record.queue_sequence);
    record.carriage_control = NEXT_LINE;
  }
}

void PrintQueue::close() {
  if (!file_.is_open()) return;
  const Status status = file_.close(common_area_, bytes_of(common_area_.print_queue_path),
                                    bytes_of(common_area_.btrieve_owner_name));
  if (report_if_failed(BTR_CLOSE, status)) run_.outcome.fail(NOT_QUEUED);
}

/// The counter lives in a field that every catalogue look-up overwrites, so its next number may
/// well be taken. The search goes at most once round.
Status PrintQueue::insert_under_next_free_number(PrintQueueRecord& record) {
  const std::span<char> key = bytes_of(record).first(PrintQueueRecord::KEY_LENGTH);
  const std::int64_t start = record.queue_sequence.value();
  Status status;
  do {
    count_on(record.queue_sequence, run_.style.queue_counter_digits);
    common_area_.caller_operation = Text<6>::joined({"00", record.queue_sequence});
    status = file_.request(common_area_, BTR_INSERT, bytes_of(record), key, 0);
  } while (status == BTR_STATUS_DUPLICATE_KEY && record.queue_sequence.value() != start);
  return status;
}

/// Takes a check's lines out of the queue again, its last line first, and stops at the first that
/// will not go: what stays is then the head of the check, under the sequence of its first line.
/// Whether all went.
bool PrintQueue::withdraw(PrintQueueRecord& record, std::span<const Digits<4>> sequences) {
  const std::span<char> key = bytes_of(record).first(PrintQueueRecord::KEY_LENGTH);
  for (std::size_t left = sequences.size(); left > 0; --left) {
    record.queue_sequence = sequences[left - 1];
    for (const Operation operation : {BTR_GET_EQUAL, BTR_DELETE}) {
      const Status status = file_.request(common_area_, operation, bytes_of(record), key, 0);
      if (report_if_failed(operation, status)) return false;
    }
  }
  return true;
}

/// Reports an answer other than success. Whether it was one.
bool PrintQueue::report_if_failed(Operation operation, Status status) {
  if (status == BTR_STATUS_SUCCESS) return false;
  report_error_and_cancel(common_area_, QUEUE_LABEL, operation, status);
  return true;
}

}  // namespace treasury
