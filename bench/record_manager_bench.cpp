// The stand-in record manager against bare SQLite, on 200,000 records of 318 bytes.
#include "platform/record_manager.h"

#include "bench/bare_sqlite.h"
#include "bench/measure.h"
#include "tests/support/installation.h"

namespace treasury::bench {
namespace {

constexpr int RECORDS = 200'000;
constexpr std::uint16_t KEY_LENGTH = 12;
using Record = Text<318>;

// The number fills the first 12 bytes, which are the file's key, so each record has a key of its
// own and ascending numbers are inserted in key order.
Record record_at(int number) {
  return Digits<KEY_LENGTH>{number};
}

class Store : public test::Installation {
 public:
  /// Creates the file afresh and fills it in accelerated mode.
  double fill() {
    // Left out of the timing. The key starts at byte 1 and allows duplicates; replacing an
    // existing file lets each round call fill again.
    create_keyed_file(common_area, bytes_of(path_), {{{DUPLICATES, {{1, KEY_LENGTH}}}}},
                      sizeof(Record), 4096, CREATE_REPLACING);
    // The open and the close are timed with the inserts, so work that is put off until the close
    // still counts.
    return seconds_of([&] {
      open(OPEN_MODE_ACCELERATED);
      for (int i = 0; i < RECORDS; ++i) request(BTR_INSERT, record_at(i));
      file_.close(common_area, bytes_of(path_), bytes_of(common_area.btrieve_owner_name));
    });
  }

  void open(OpenMode mode) {
    file_.open(common_area, bytes_of(path_), mode, bytes_of(common_area.btrieve_owner_name),
               sizeof(Record));
  }

  // Throws on any status but success, so that a time is never reported for requests that failed.
  // Operations that need no input use the empty default record.
  void request(Operation operation, Record record = {}) {
    if (file_.request(common_area, operation, record) != BTR_STATUS_SUCCESS) {
      throw std::runtime_error{"a request failed"};
    }
  }

  std::filesystem::path path() const { return path_of(path_); }

 private:
  Text<20> path_ = R"(D:\BENCH.DAT)";
  KeyedFile file_;
};

void RecordManagerGetNext(benchmark::State& state) {
  Store store;
  store.fill();
  // fill leaves the file closed, so it has to be opened again before the reads.
  store.open(OPEN_MODE_READ_ONLY);
  BareDatabase bare{store.path()};
  std::string record;
  std::size_t early_heap = 0;
  const auto pass = [&] {
    store.request(BTR_GET_FIRST);
    // One get-first and 199,999 get-nexts read each record once and stop before the end of the
    // file, where a request would fail.
    for (int i = 1; i < RECORDS; ++i) {
      // Taken at read 20,000, when the first buffers are already filled. Each pass overwrites it,
      // so the last pass counts.
      if (i == RECORDS / 10) early_heap = heap_in_use();
      store.request(BTR_GET_NEXT);
    }
  };
  report_ratio(
      state, 8, RECORDS, [&] { return seconds_of(pass); },
      [&] { return seconds_of([&] { bare.scan(0, record); }); });
  // Converted before the subtraction, because an unsigned difference would wrap if the heap had
  // shrunk.
  state.counters["heap_growth"] = double(heap_in_use()) - double(early_heap);
}
RATIO_BENCHMARK(RecordManagerGetNext);

void RecordManagerGetEqual(benchmark::State& state) {
  constexpr int READS = 50'000;
  // 7919 shares no factor with 200,000, so the 50,000 reads hit different records in scattered
  // order: read 26 gives 205,894 % 200,000 = 5,894. The largest product, 395,942,081, still fits
  // an int.
  const auto scattered = [](int i) { return record_at(i * 7919 % RECORDS); };
  Store store;
  store.fill();
  store.open(OPEN_MODE_READ_ONLY);
  BareDatabase bare{store.path()};
  // Prepared once, so the yardstick pays for the lookups and not for parsing the SQL.
  sqlite3_stmt* select = bare.prepare("SELECT data FROM records WHERE key0 = ?");
  std::string record;
  const auto reads = [&] {
    for (int i = 0; i < READS; ++i) store.request(BTR_GET_EQUAL, scattered(i));
  };
  const auto bare_reads = [&] {
    for (int i = 0; i < READS; ++i) {
      const Record key = scattered(i);
      BareDatabase::bind(select, 1, key.part(1, KEY_LENGTH));
      sqlite3_step(select);
      BareDatabase::copy_out(select, record);
      // SQLite refuses new bindings on a statement that has been stepped and not reset.
      sqlite3_reset(select);
    }
  };
  report_ratio(
      state, 1.5, READS, [&] { return seconds_of(reads); }, [&] { return seconds_of(bare_reads); });
}
RATIO_BENCHMARK(RecordManagerGetEqual);

void RecordManagerAcceleratedInsert(benchmark::State& state) {
  Store store;
  const auto bare_inserts = [&] {
    // The old database goes before the timing starts, so each round inserts into an empty one, as
    // fill does.
    std::filesystem::remove("bare.db");
    BareDatabase bare{"bare.db"};
    return seconds_of([&] { bare.insert_all(RECORDS, KEY_LENGTH, record_at); });
  };
  report_ratio(
      state, 3, RECORDS, [&] { return store.fill(); }, bare_inserts);
}
RATIO_BENCHMARK(RecordManagerAcceleratedInsert);

}  // namespace
}  // namespace treasury::bench
