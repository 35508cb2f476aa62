// Holds the record manager against a plain in-memory model over random operations.
#include <map>
#include <optional>
#include <random>
#include <set>

#include "tests/record_manager/test_file.h"

namespace treasury::test {
namespace {

/// The records by their number in the order of insertion.
using Rows = std::map<int, std::string>;

// Key 0 is the first three bytes. Key 1 has two parts, byte 6 followed by bytes 3 and 4, so
// "AAA1122..." gives "211".
std::string key_of(const std::string& record, int key_number) {
  return key_number == 0 ? record.substr(0, 3) : record.substr(6, 1) + record.substr(3, 2);
}

/// One open of the modelled file.
class ModelCursor {
 public:
  // The rows are held by reference: cursors made on the same rows see each other's changes, as two
  // opens of one file do.
  explicit ModelCursor(Rows& rows) : rows_(rows) {}

  // Gathers every row the operation could mean and takes the nearest. A read that finds nothing
  // leaves the cursor where it was.
  Status read(Operation operation, int key_number, const std::string& key) {
    const bool steps = operation == BTR_GET_NEXT || operation == BTR_GET_PREVIOUS;
    // Rows are numbered from 1, so 0 means that this cursor has not stood on a record yet.
    if (steps && id_ == 0) return BTR_STATUS_NO_CURRENT_RECORD;
    // A step may use the key of the last read or that of the last change, which differ after an
    // update or a delete under the other key.
    if (steps && key_number != read_key_ && key_number != changed_key_)
      return BTR_STATUS_DIFFERENT_KEY;

    // Ordered by key and then by number, so that rows with equal keys follow one another in the
    // order of insertion.
    std::set<Place> matches;
    for (const auto& [id, row] : rows_) {
      const Place place{key_of(row, key_number), id};
      if (qualifies(operation, place, key, key_number)) matches.insert(place);
    }
    if (matches.empty()) {
      return operation == BTR_GET_EQUAL ? BTR_STATUS_KEY_NOT_FOUND : BTR_STATUS_END_OF_FILE;
    }
    const bool takes_last = operation == BTR_GET_PREVIOUS || operation == BTR_GET_LESS ||
                            operation == BTR_GET_LESS_OR_EQUAL || operation == BTR_GET_LAST;
    return stand_on((takes_last ? *matches.rbegin() : *matches.begin()).second, key_number);
  }

  Status insert(const std::string& row, int key_number, int new_id) {
    // Only key 0 is unique; rows may share key 1. A refused insert does not move the cursor.
    if (clashes(row, 0)) return BTR_STATUS_DUPLICATE_KEY;
    rows_[new_id] = row;
    return stand_on(new_id, key_number);
  }

  /// Without a row it is a Delete.
  Status change(const std::optional<std::string>& row, int key_number) {
    // The record is empty before the first read and after a delete. Steps remain possible after a
    // delete, since they go by the number and the record as read.
    if (record.empty()) return BTR_STATUS_NO_CURRENT_RECORD;
    // The row is gone or no longer what this cursor last saw, so the other cursor has changed it.
    // Testing contains() first keeps the lookup from adding an empty row.
    if (!rows_.contains(id_) || rows_[id_] != record) return BTR_STATUS_CONFLICT;
    if (row && clashes(*row, id_)) return BTR_STATUS_DUPLICATE_KEY;
    // The record as read is left alone, so a following Get Next or Get Previous starts from the
    // old key even if the update changed it.
    rows_[id_] = record = row.value_or("");
    if (!row) rows_.erase(id_);
    changed_key_ = key_number;
    return BTR_STATUS_SUCCESS;
  }

  std::string record;

 private:
  using Place = std::pair<std::string, int>;

  bool qualifies(Operation operation, const Place& place, const std::string& key,
                 int number) const {
    // clang-format off
    switch (operation) {
      case BTR_GET_EQUAL: return place.first == key;
      case BTR_GET_GREATER: return place.first > key;
      case BTR_GET_GREATER_OR_EQUAL: return place.first >= key;
      case BTR_GET_LESS: return place.first < key;
      case BTR_GET_LESS_OR_EQUAL: return place.first <= key;
      // Comparing the pair carries a step through equal keys: from number 5 under key "AAA",
      // number 8 with the same key is next, then the following key. Strings compare as unsigned
      // bytes, so '\x80' sorts after 'A'.
      case BTR_GET_NEXT: return place > Place{key_of(as_read_, number), id_};
      case BTR_GET_PREVIOUS: return place < Place{key_of(as_read_, number), id_};
      default: return true;
    }
    // clang-format on
  }

  // The row being updated does not clash with itself. An insert passes 0, a number no row has.
  bool clashes(const std::string& row, int own_id) const {
    return std::ranges::any_of(rows_, [&](const auto& other) {
      return other.first != own_id && key_of(other.second, 0) == key_of(row, 0);
    });
  }

  Status stand_on(int id, int key_number) {
    id_ = id;
    record = as_read_ = rows_[id];
    read_key_ = changed_key_ = key_number;
    return BTR_STATUS_SUCCESS;
  }

  Rows& rows_;
  int id_ = 0;
  int read_key_ = 0;
  int changed_key_ = 0;
  // The record as the last read or insert left it, which fixes the place that steps start from. A
  // change replaces `record` but not this.
  std::string as_read_;
};

// Sends the same random operations to two real opens and two model cursors and compares status,
// record and key after each one.
TEST_F(RecordManagerTest, TwoOpensOfAFileAgreeWithTheModel) {
  one.create_and_open();
  two.name = one.name;
  ASSERT_EQ(two.open(), BTR_STATUS_SUCCESS);
  ASSERT_EQ(transaction(BTR_BEGIN_TRANSACTION), BTR_STATUS_SUCCESS);

  Rows rows;
  Rows committed;
  std::array models{ModelCursor{rows}, ModelCursor{rows}};
  std::array files{&one, &two};
  std::array key_numbers{0, 1};
  // A fixed seed makes each run draw the same sequence, so a failure can be reproduced from the
  // step it prints.
  std::mt19937 random{20240305};
  const auto random_text = [&](std::size_t length) {
    // Four byte values give only 64 different keys, so duplicates and exact matches are frequent.
    // The bytes from '\x80' up show whether keys are compared as unsigned.
    constexpr std::array ALPHABET{'\0', 'A', '\x80', '\xFF'};
    std::string text;
    while (text.size() < length) text += ALPHABET[random() % ALPHABET.size()];
    return text;
  };

  for (int step = 1; step <= 20'000; ++step) {
    // Gives 0 for three draws in four and 1 for the fourth, so the first open gets most of the
    // work while the second disturbs it.
    const std::size_t which = random() % 4 / 3;
    TestFile& file = *files[which];
    ModelCursor& model = models[which];
    int& key_number = key_numbers[which];
    if (random() % 8 == 0) key_number = 1 - key_number;
    // Runs of Get Next are what the read-ahead lives on.
    const auto operation = static_cast<Operation>(random() % 2 ? 6 : 2 + random() % 12);
    // Both buffers get new contents before every call, so a buffer written to when it should not
    // be will show.
    const std::string record = file.record = random_text(10);
    const std::string key = file.key = random_text(3);

    // The step serves as the number of an inserted row, which makes numbers grow in the order of
    // insertion. Whatever is neither a read, an insert nor an update is a delete.
    const Status expected = is_read(operation)        ? model.read(operation, key_number, key)
                            : operation == BTR_INSERT ? model.insert(record, key_number, step)
                            : operation == BTR_UPDATE ? model.change(record, key_number)
                                                      : model.change(std::nullopt, key_number);
    ASSERT_EQ(file.call(operation, key_number), expected)
        << "operation " << operation << " at " << step;
    // After a failure or a delete the file must have left both buffers as they were sent.
    const bool delivers = expected == BTR_STATUS_SUCCESS && operation != BTR_DELETE;
    ASSERT_EQ(file.record, delivers ? model.record : record) << step;
    ASSERT_EQ(file.key, delivers ? key_of(model.record, key_number) : key) << step;

    if (step % 1000 == 0) {
      const bool commits = random() % 2 == 0;
      ASSERT_EQ(transaction(commits ? BTR_END_TRANSACTION : BTR_ABORT_TRANSACTION),
                BTR_STATUS_SUCCESS);
      if (commits) committed = rows;
      // After an abort this takes the rows back to the last commit; after a commit it changes
      // nothing. The assignment is made to the same object, which both cursors refer to.
      rows = committed;
      // A position on an undone record means nothing, so both opens take a new one.
      for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(files[i]->call(BTR_GET_FIRST), models[i].read(BTR_GET_FIRST, 0, ""));
      }
      // Step 20,000 ends the last transaction, and no other is begun that would be left open.
      if (step < 20'000) transaction(BTR_BEGIN_TRANSACTION);
    }
  }
}

}  // namespace
}  // namespace treasury::test
