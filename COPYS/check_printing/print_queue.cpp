// Numbers a check's lines and inserts them into the queue.
#include "COPYS/check_printing/print_queue.h"

#include "platform/suite.h"
#include "records/print_line.h"

namespace treasury {
namespace {

constexpr Label QUEUE_LABEL = "TRABAJO";
constexpr std::string_view CHECK_RECORD_TYPE = "82";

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
  if (!succeeded(BTR_OPEN, status)) return;

  PrintQueueRecord record;
  record.queue_user_number = common_area_.print_user_number;
  record.queue_record_type = CHECK_RECORD_TYPE;
  record.queue_sequence = common_area_.caller_operation.part(3);
  record.carriage_control = NEW_PAGE;
  record.print_queue_code = common_area_.print_queue_code();
  record.print_queue_number = common_area_.print_queue_number.value();
  for (const CheckLine& line : lines) {
    record.queue_line_text = line.text;
    if (!succeeded(BTR_INSERT, insert_under_next_free_number(record))) return;
    record.carriage_control = NEXT_LINE;
  }
}

void PrintQueue::close() {
  if (!file_.is_open()) return;
  succeeded(BTR_CLOSE, file_.close(common_area_, bytes_of(common_area_.print_queue_path),
                                   bytes_of(common_area_.btrieve_owner_name)));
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

bool PrintQueue::succeeded(Operation operation, Status status) {
  if (status == BTR_STATUS_SUCCESS) return true;
  report_error_and_cancel(common_area_, QUEUE_LABEL, operation, status);
  run_.outcome.fail("No se pudo guardar el cheque en la cola de impresi\xF3n");
  return false;
}

}  // namespace treasury
