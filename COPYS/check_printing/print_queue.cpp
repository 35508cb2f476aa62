// Numbers a check's lines and inserts them into the queue.
#include "COPYS/check_printing/print_queue.h"

#include <cstdint>
#include <utility>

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
constexpr std::string_view LINE_MAY_STAY =
    "No se pudo guardar el cheque en la cola de impresi\xF3n y quiz\xE1 quede en ella una l\xEDnea "
    "suya: secuencia ";
constexpr std::string_view NOT_ABORTED = ". No se ha podido anular la transacci\xF3n: secuencia ";
constexpr std::string_view UNCONFIRMED =
    "No se sabe si el cheque qued\xF3 en la cola de impresi\xF3n: secuencia ";

/// Adds 1 to the last `digits` of the sequence, which wrap by themselves.
void count_on(Digits<4>& sequence, std::size_t digits) {
  const std::size_t first = sizeof sequence - digits + 1;
  sequence.put(first, Digits<4>{sequence.value() + 1}.part(first));
}

/// How many numbers the last `digits` of the sequence count through before they wrap.
std::int64_t numbers_of(std::size_t digits) {
  std::int64_t numbers = 1;
  for (std::size_t digit = 0; digit < digits; ++digit) numbers *= 10;
  return numbers;
}

/// The key buffer of every call is the record's key.
std::span<char> key_of(PrintQueueRecord& record) {
  return bytes_of(record).first(PrintQueueRecord::KEY_LENGTH);
}

bool have_one_key(const PrintQueueRecord& one, const PrintQueueRecord& other) {
  return text_of(one).starts_with(text_of(other).substr(0, PrintQueueRecord::KEY_LENGTH));
}

}  // namespace

void PrintQueue::add(const CheckLines& lines) {
  // As for a printed check's mark, the flag tells the end of the run whether to commit.
  common_area_.error_flag = ERROR_FLAG_CLEAR;
  began_transaction_ = transaction_.begin();
  if (!began_transaction_) {
    run_.outcome.fail(NOT_QUEUED);
    return;
  }
  if (report_if_failed(BTR_OPEN, open_file())) {
    run_.outcome.fail(NOT_QUEUED);
    return;
  }

  PrintQueueRecord record;
  record.queue_user_number = common_area_.print_user_number;
  record.queue_record_type = CHECK_RECORD_TYPE;
  record.queue_sequence = common_area_.caller_operation.part(3);
  record.print_queue_code = common_area_.print_queue_code();
  record.print_queue_number = common_area_.print_queue_number.value();
  queued_.reserve(lines.size());
  const std::int64_t numbers = numbers_of(run_.style.queue_counter_digits);
  for (std::int64_t tried = 1; queued_.size() < lines.size(); ++tried) {
    record.carriage_control = queued_.empty() ? NEW_PAGE : NEXT_LINE;
    record.queue_line_text = lines[queued_.size()].text;
    count_on(record.queue_sequence, run_.style.queue_counter_digits);
    common_area_.caller_operation = Text<6>::joined({"00", record.queue_sequence});
    switch (insert_unless_taken(record)) {
      case Insertion::DONE:
        break;
      case Insertion::NUMBER_TAKEN:
        // The check starts again after the taken number, until every start has been tried.
        if (tried >= numbers) {
          take_back_and_fail();
          return;
        }
        if (!withdraw()) {
          fail();
          return;
        }
        break;
      case Insertion::FAILED:
        take_back_and_fail();
        return;
      case Insertion::UNKNOWN:
        // An open transaction takes back whatever of the check went in. Without one, the lines
        // known to be the check's are taken out, and the message names the line that may stay.
        in_doubt_ = record;
        if (transaction_.is_pending() || !withdraw()) {
          fail();
        } else {
          run_.outcome.fail(Text<200>::joined({LINE_MAY_STAY, record.queue_sequence}));
        }
        return;
    }
  }
}

void PrintQueue::close() {
  if (file_.is_open()) {
    const Status status = file_.close(common_area_, bytes_of(common_area_.print_queue_path),
                                      bytes_of(common_area_.btrieve_owner_name));
    // The lines are in the file all the same, and the check counts as queued.
    report_if_failed(BTR_CLOSE, status);
  }
  if (!std::exchange(began_transaction_, false) || !transaction_.is_pending()) return;
  if (common_area_.error_flag != ERROR_FLAG_CLEAR) {
    transaction_.abort_transaction();
    run_.outcome.fail(NOT_QUEUED);
    // A later commit of the station may yet make the lines stand, or the one in doubt.
    if (transaction_.may_still_be_open() && (!queued_.empty() || in_doubt_)) {
      const PrintQueueRecord& first = queued_.empty() ? *in_doubt_ : queued_.front();
      run_.outcome.name_file(NOT_ABORTED, first.queue_sequence);
    }
  } else if (!transaction_.end_transaction()) {
    judge_failed_commit();
  }
}

Status PrintQueue::open_file() {
  // The record manager keeps the writes of an accelerated open out of a transaction.
  const OpenMode mode = common_area_.uses_transactions() ? OPEN_MODE_NORMAL : OPEN_MODE_ACCELERATED;
  return file_.open(common_area_, bytes_of(common_area_.print_queue_path), mode,
                    bytes_of(common_area_.btrieve_owner_name), sizeof(PrintQueueRecord));
}

/// A number is taken when the queue holds a line under it. The insert would refuse it, unless the
/// host has allowed duplicate numbers, so the line is looked for first. A line inserted is among
/// the check's lines, to be taken out with them, whatever the read that follows finds.
PrintQueue::Insertion PrintQueue::insert_unless_taken(PrintQueueRecord& record) {
  PrintQueueRecord held = record;
  Status status = file_.request(common_area_, BTR_GET_EQUAL, bytes_of(held), key_of(held), 0);
  if (status == BTR_STATUS_SUCCESS) return Insertion::NUMBER_TAKEN;
  if (status != BTR_STATUS_KEY_NOT_FOUND) {
    report_if_failed(BTR_GET_EQUAL, status);
    return Insertion::FAILED;
  }
  status = file_.request(common_area_, BTR_INSERT, bytes_of(record), key_of(record), 0);
  if (status == BTR_STATUS_SUCCESS) {
    queued_.push_back(record);
    return first_under_its_number(record);
  }
  // A number taken meanwhile is an answer to expect, not a failure.
  if (status != BTR_STATUS_DUPLICATE_KEY) report_if_failed(BTR_INSERT, status);
  // While another station holds the file the record manager does nothing: a line alike that the
  // queue holds is then that station's, never to be taken for the check's.
  if (status == BTR_STATUS_RECORD_LOCKED || status == BTR_STATUS_FILE_IN_USE) {
    return Insertion::FAILED;
  }
  return after_refused_insert(record, status);
}

/// Between the look-up and the insert another station may have put a line under the same number,
/// where the host allows duplicate numbers. The record manager gives a number's lines in the order
/// they came, so the number is the check's when the first line under it is the check's, and no
/// other line there has the same bytes: with two alike neither station can tell whose came first,
/// and both count the number taken.
PrintQueue::Insertion PrintQueue::first_under_its_number(const PrintQueueRecord& own) {
  PrintQueueRecord found = own;
  Status status = file_.request(common_area_, BTR_GET_EQUAL, bytes_of(found), key_of(found), 0);
  // Nothing under the number: a station whose line was the same has taken one out.
  if (status == BTR_STATUS_KEY_NOT_FOUND) return Insertion::NUMBER_TAKEN;
  if (report_if_failed(BTR_GET_EQUAL, status)) return Insertion::FAILED;
  if (text_of(found) != text_of(own)) return Insertion::NUMBER_TAKEN;
  do {
    status = file_.request(common_area_, BTR_GET_NEXT, bytes_of(found), key_of(found), 0);
    if (status == BTR_STATUS_END_OF_FILE) return Insertion::DONE;
    if (report_if_failed(BTR_GET_NEXT, status)) return Insertion::FAILED;
    if (!have_one_key(found, own)) return Insertion::DONE;
  } while (text_of(found) != text_of(own));
  return Insertion::NUMBER_TAKEN;
}

/// An insert that answers failure, a number taken among its answers, may have been made all the
/// same; the lines under the number tell. Without a line of the same bytes there it was not made.
/// With one, it was, and the line is the check's to keep or take out as after an insert that
/// succeeded; but where a number taken is the answer and that line stands alone, it may as well be
/// another run's line alike, met by the insert on a queue of unique numbers: nobody can tell.
PrintQueue::Insertion PrintQueue::after_refused_insert(const PrintQueueRecord& record,
                                                       Status answer) {
  const Census census = census_of(record);
  if (census.status != BTR_STATUS_SUCCESS) {
    report_if_failed(census.operation, census.status);
    return Insertion::UNKNOWN;
  }
  if (census.copies == 0) {
    return answer == BTR_STATUS_DUPLICATE_KEY ? Insertion::NUMBER_TAKEN : Insertion::FAILED;
  }
  if (answer == BTR_STATUS_DUPLICATE_KEY && census.lines == 1) {
    report_if_failed(BTR_INSERT, answer);
    return Insertion::UNKNOWN;
  }
  queued_.push_back(record);
  return census.first_is_own && census.copies == 1 ? Insertion::DONE : Insertion::NUMBER_TAKEN;
}

/// Reads every line under the number of `own`. A Get Next that answers the end of the file ends
/// the lines as another number does, but it shows no more than the lines read before it.
PrintQueue::Census PrintQueue::census_of(const PrintQueueRecord& own) {
  Census census;
  PrintQueueRecord found = own;
  Status status = file_.request(common_area_, BTR_GET_EQUAL, bytes_of(found), key_of(found), 0);
  if (status == BTR_STATUS_KEY_NOT_FOUND) return census;
  while (status == BTR_STATUS_SUCCESS && have_one_key(found, own)) {
    const bool is_copy = text_of(found) == text_of(own);
    if (census.lines == 0) census.first_is_own = is_copy;
    ++census.lines;
    census.copies += is_copy ? 1 : 0;
    census.operation = BTR_GET_NEXT;
    status = file_.request(common_area_, BTR_GET_NEXT, bytes_of(found), key_of(found), 0);
  }
  if (status == BTR_STATUS_END_OF_FILE && census.operation == BTR_GET_NEXT) {
    census.ends_the_file = true;
  } else if (status != BTR_STATUS_SUCCESS) {
    census.status = status;
  }
  return census;
}

/// Takes the check's lines out again, its last line first, and stops at the first that will not
/// go: what stays is then the head of the check. Whether all went.
bool PrintQueue::withdraw() {
  while (!queued_.empty()) {
    if (!take_out(queued_.back())) return false;
    queued_.pop_back();
  }
  return true;
}

/// Deletes a line of the same bytes under the line's number: where the host allows duplicate
/// numbers the first line there may be another check's. Another station with a line alike under
/// the number may be taking its own out at the same moment and delete the very line found, which
/// the Delete then finds changed (80) or gone (4); one of the lines alike that are left is deleted
/// instead. So a Delete that answers failure leaves the line gone only where no line of its bytes
/// is left under the number, and it is sent again only while their count goes down. Whether the
/// line is gone.
bool PrintQueue::take_out(const PrintQueueRecord& own) {
  std::optional<std::size_t> copies_before;
  for (;;) {
    PrintQueueRecord found = own;
    Operation operation = BTR_GET_EQUAL;
    Status status = find_copy(found, own, operation);
    if (status == BTR_STATUS_KEY_NOT_FOUND) return true;
    if (report_if_failed(operation, status)) return false;
    status = file_.request(common_area_, BTR_DELETE, bytes_of(found), key_of(found), 0);
    if (status == BTR_STATUS_SUCCESS) return true;

    const Census census = census_of(own);
    if (census.status != BTR_STATUS_SUCCESS) {
      report_if_failed(BTR_DELETE, status);
      report_if_failed(census.operation, census.status);
      return false;
    }
    if (census.copies == 0 && !census.ends_the_file) return true;
    const bool met_another_take_out =
        status == BTR_STATUS_CONFLICT || status == BTR_STATUS_KEY_NOT_FOUND;
    // Sent again only where a line alike is left to delete, and fewer are left than before.
    if (!met_another_take_out || census.copies == 0 ||
        (copies_before && census.copies >= *copies_before)) {
      report_if_failed(BTR_DELETE, status);
      return false;
    }
    copies_before = census.copies;
  }
}

/// Finds the first line of the bytes of `own` under its number, reading on through another
/// check's lines there. Answers "not found" only where the record manager shows the line gone:
/// nothing under the number, or a line of the next number reached before it. Any other answer, an
/// end of the file among them, is a failure of `operation`.
Status PrintQueue::find_copy(PrintQueueRecord& found, const PrintQueueRecord& own,
                             Operation& operation) {
  operation = BTR_GET_EQUAL;
  Status status = file_.request(common_area_, operation, bytes_of(found), key_of(found), 0);
  while (status == BTR_STATUS_SUCCESS && text_of(found) != text_of(own)) {
    if (!have_one_key(found, own)) return BTR_STATUS_KEY_NOT_FOUND;
    operation = BTR_GET_NEXT;
    status = file_.request(common_area_, operation, bytes_of(found), key_of(found), 0);
  }
  return status;
}

/// The check is queued where the queue holds every one of its lines, and not queued where it holds
/// none and the abort that followed the commit found the transaction open. Anything else, and a
/// transaction that may still be open, whose reads would see its own lines, leaves it unknown.
void PrintQueue::judge_failed_commit() {
  if (!transaction_.may_still_be_open()) {
    const std::optional<std::size_t> held = lines_held();
    if (held == queued_.size()) return;
    if (held == 0 && !transaction_.abort_failed()) {
      run_.outcome.fail(NOT_QUEUED);
      return;
    }
  }
  run_.outcome.fail(Text<200>::joined({UNCONFIRMED, queued_.front().queue_sequence}));
}

/// How many of the check's lines the queue holds, read in an open of its own; no count where the
/// queue cannot be read.
std::optional<std::size_t> PrintQueue::lines_held() {
  if (report_if_failed(BTR_OPEN, open_file())) return std::nullopt;
  std::optional<std::size_t> held = 0;
  for (const PrintQueueRecord& own : queued_) {
    PrintQueueRecord found = own;
    Operation operation = BTR_GET_EQUAL;
    const Status status = find_copy(found, own, operation);
    if (status == BTR_STATUS_SUCCESS) {
      ++*held;
    } else if (status != BTR_STATUS_KEY_NOT_FOUND) {
      report_if_failed(operation, status);
      held.reset();
      break;
    }
  }
  report_if_failed(BTR_CLOSE, file_.close(common_area_, bytes_of(common_area_.print_queue_path),
                                          bytes_of(common_area_.btrieve_owner_name)));
  return held;
}

/// Fails the check. An open transaction takes its lines back when the run aborts it; without one
/// they are taken out here.
void PrintQueue::take_back_and_fail() {
  if (!transaction_.is_pending()) withdraw();
  fail();
}

void PrintQueue::fail() {
  if (queued_.empty() || transaction_.is_pending()) {
    run_.outcome.fail(NOT_QUEUED);
  } else {
    run_.outcome.fail(Text<200>::joined({PART_STAYS, queued_.front().queue_sequence}));
  }
}

/// Reports an answer other than success. Whether it was one.
bool PrintQueue::report_if_failed(Operation operation, Status status) {
  if (status == BTR_STATUS_SUCCESS) return false;
  report_error_and_cancel(common_area_, QUEUE_LABEL, operation, status);
  return true;
}

}  // namespace treasury
