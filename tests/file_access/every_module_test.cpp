// Takes each of the 33 modules through its whole life, and holds it to what sets it apart.
#include <algorithm>
#include <cctype>
#include <optional>

#include "records/catalogue_record.h"
#include "records/create_specification.h"
#include "tests/support/raw_module.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

struct RecordKeyCase {
  std::size_t length;
  Uniqueness uniqueness;
};

struct ModuleCase {
  const char* audit_name;
  std::size_t record_length;
  std::vector<RawModule::Buffer> key_buffers;
  RecordKeyCase key_0;
  const char* fixed_path;
  const char* creation;                  ///< The creator's call, and "+" when it is then cancelled.
  std::vector<KeySegment> cleaned = {};  ///< Position and length of each cleaned field, in order.
};

void PrintTo(const ModuleCase& module, std::ostream* out) {
  *out << module.audit_name;
}

std::vector<RawModule::Buffer> keys(std::initializer_list<std::size_t> widths) {
  std::vector<RawModule::Buffer> buffers;
  for (const std::size_t width : widths) buffers.push_back({int(buffers.size()) + 1, width});
  return buffers;
}

const auto MOVEMENT_KEYS = keys({58, 66, 69, 65, 90, 96, 116, 116, 74, 66, 96});
const std::vector<KeySegment> MOVEMENT_TEXTS{{76, 50}, {126, 30}, {191, 4}, {195, 2}, {197, 24}};

// clang-format off
const ModuleCase MODULES[] = {
    {"vorpa01", 102, keys({33, 20}), {3, DUPLICATES}, R"(\Parametr\Vorpa01.Dat)", "VORPR01+", {{4, 30}, {34, 15}}},
    {"VORPA02", 257, {}, {27, UNIQUE}, R"(\CtasCtes\Vorpa02.Dat)", "VORPR01",
     {{71, 30}, {71, 4}, {75, 2}, {77, 24}, {110, 42}, {155, 10}, {165, 10}, {181, 42}}},
    {"VORPA03", 318, MOVEMENT_KEYS, {66, DUPLICATES}, R"(\CtasCtes\Vorpa03.Dat)", "VORPR01+", MOVEMENT_TEXTS},
    {"VORPA04", 219, keys({43}), {37, UNIQUE}, nullptr, "VORPR01", {{39, 150}}},
    {"vorpa08", 334, MOVEMENT_KEYS, {66, DUPLICATES}, R"(\CtasCtes\VORPA08.Dat)", "VORPR01+", MOVEMENT_TEXTS},
    {"vorpa09", 129, {{1, 37}, {3, 45}}, {53, UNIQUE}, nullptr, "VORPR01+", {{54, 30}, {84, 30}}},
    {"vorpa10", 68, keys({34}), {11, UNIQUE}, nullptr, "VORPR01", {{12, 30}}},
    {"vorpa11", 404, keys({66, 69, 66, 66, 57, 65, 74}), {69, DUPLICATES}, nullptr, "DRALR05", {{70, 35}}},
    {"vorpa12", 67, {}, {37, UNIQUE}, nullptr, "VORPR01+"},
    {"vorpa13", 250, keys({58, 66, 69, 65, 90, 96, 116}), {66, DUPLICATES}, R"(\CtasCtes\VORPA13.Dat)", "VORPR01+",
     {{76, 30}, {106, 30}, {171, 4}, {175, 2}, {177, 24}}},
    {"vorpa14", 36, {}, {7, UNIQUE}, nullptr, "NALTR01+"},
    {"vorpa15", 279, {{1, 53}, {2, 79}, {-1, 55}, {3, 54}, {4, 55}, {5, 64}, {-1, 26}, {-1, 15}},
     {79, DUPLICATES}, nullptr, "NALTR01", {{96, 25}, {124, 20}, {144, 10}}},
    {"vorpa16", 313, {}, {19, UNIQUE}, nullptr, "VORPR01", {{28, 250}}},
    {"Vorpa17", 337, keys({47, 47, 47, 47, 47, 33}), {23, UNIQUE}, nullptr, "VORPR01+"},
    {"Vorpa18", 319, {}, {53, UNIQUE}, nullptr, "VORPR01", {{54, 250}}},
    {"Vorpa19", 80, {}, {27, UNIQUE}, R"(\CtasCtes\VORPA19.Dat)", "VORPR01"},
    {"Vorpa20", 438, {}, {14, UNIQUE}, R"(\CtasCtes\VORPA20.Dat)", "VORPR01"},
    {"Vorpa21", 355, keys({46, 46, 46, 46, 46}), {79, DUPLICATES}, nullptr, "VORPR01+"},
    {"Vorpa22", 356, {}, {46, UNIQUE}, nullptr, "VORPR01+"},
    {"Vorpa23", 46, {}, {4, UNIQUE}, R"(\CtasCtes\VORPA23.Dat)", "VORPR01"},
    {"Vorpa24", 183, keys({57}), {56, UNIQUE}, nullptr, "VORPR01+"},
    {"Vorpa25", 58, {}, {7, UNIQUE}, R"(\CtasCtes\VORPA25.Dat)", "VORPR01"},
    {"Vorpa26", 271, keys({30, 24, 24, 25, 25, 35, 39, 39, 47, 40, 40}), {20, UNIQUE}, R"(\CtasCtes\VORPA26.Dat)", "VORPR01"},
    {"Vorpa27", 61, {}, {16, UNIQUE}, R"(\CtasCtes\VORPA27.Dat)", "VORPR01"},
    {"Vorpa28", 149, {}, {8, UNIQUE}, R"(\CtasCtes\VORPA28.Dat)", "VORPR01"},
    {"Vorpa29", 168, {}, {7, UNIQUE}, R"(\Parametr\VORPA29.Dat)", "VORPR01+"},
    {"Vorpa30", 340, {}, {31, UNIQUE}, R"(\CtasCtes\VORPA30.Dat)", "VORPR01"},
    {"Vorpa31", 134, {}, {19, DUPLICATES}, nullptr, "VORPR01", {{20, 35}}},
    {"Vorpa32", 199, {}, {61, UNIQUE}, R"(\Parametr\Vorpa32.Dat)", "VORPR01+"},
    {"Vorpa33", 456, {}, {69, UNIQUE}, R"(\Parametr\Vorpa33.Dat)", "VORPR01+"},
    {"Vorpa34", 166, {}, {48, UNIQUE}, R"(\Parametr\Vorpa34.Dat)", "VORPR01+"},
    {"Vorpa35", 443, {}, {56, UNIQUE}, R"(\Parametr\Vorpa35.Dat)", "VORPR01+"},
    {"Vorpa36", 58, keys({34}), {8, DUPLICATES}, R"(\Parametr\Vorpa36.Dat)", "VORPR01+", {{9, 30}}},
};
// clang-format on

class EveryModule : public TreasuryTest, public testing::WithParamInterface<ModuleCase> {
 protected:
  const ModuleCase& expected = GetParam();
  const std::string name = "VORPA" + std::string{expected.audit_name + 5};
  RawModule module{common_area, name, expected.record_length, expected.key_buffers};

  /// A record of the caller's company in which no two stretches of two bytes are alike.
  std::string sample_record() const {
    std::string record = "0001";
    for (int i = 0; record.size() < expected.record_length; ++i) {
      record += {static_cast<char>('A' + i / 26), static_cast<char>('a' + i % 26)};
    }
    return record.substr(0, expected.record_length);
  }
};

TEST_P(EveryModule, CreatesInsertsReadsByEachKeyUpdatesDeletesAndCloses) {
  const std::string record = sample_record();
  const std::string creator{expected.creation, 7};
  Strings creation{creator};
  if (expected.creation[7] == '+') creation.push_back("cancel " + creator);
  CallLog creators{"VORPR01", "NALTR01", "DRALR05"};
  module.record = record;
  ASSERT_EQ(module.call(BTR_INSERT), "0000000");
  EXPECT_EQ(creators.take(), creation);
  EXPECT_EQ(audit_log().back().program_name, expected.audit_name);

  for (std::size_t i = 0; i < expected.key_buffers.size(); ++i) {
    const int key = expected.key_buffers[i].key_number;
    if (key < 0) continue;
    SCOPED_TRACE(key);
    const std::vector<std::string> before = module.key_buffers;
    ASSERT_EQ(module.call(BTR_GET_FIRST, key), "0000000");
    for (std::size_t other = 0; other < before.size(); ++other) {
      EXPECT_EQ(module.key_buffers[other] != before[other], other == i);
    }
    module.record.assign(record.size(), '?');
    ASSERT_EQ(module.call(BTR_GET_EQUAL, key), "0000000");
    EXPECT_EQ(module.record, record);
  }

  module.record = record.substr(0, expected.key_0.length);
  module.record.resize(record.size(), '?');
  ASSERT_EQ(module.call(BTR_GET_EQUAL), "0000000");
  EXPECT_EQ(module.record, record);
  module.record[expected.key_0.length - 1] = '!';
  ASSERT_EQ(module.call(BTR_UPDATE), "0000000");
  const std::string changed = std::exchange(module.record, record);
  EXPECT_EQ(module.call(BTR_GET_EQUAL), "0000004");

  module.call(BTR_CLOSE);
  module.record = changed;
  ASSERT_EQ(module.call(BTR_GET_EQUAL), "0000000");
  ASSERT_EQ(module.call(BTR_DELETE), "0000000");
  EXPECT_EQ(module.call(BTR_GET_FIRST), "0000009");
  EXPECT_EQ(creators.take(), Strings{});

  module.record = record;
  ASSERT_EQ(module.call(BTR_INSERT), "0000000");
  EXPECT_EQ(module.call(BTR_INSERT), expected.key_0.uniqueness == UNIQUE ? "0000005" : "0000000");
}

TEST_P(EveryModule, CleansItsTextsAndFindsItsPlace) {
  const std::string record = sample_record();
  std::vector<KeySegment> cleaned;
  Interceptor quita{
      "QUITA", [&](Call& call) {
        const auto length = call.at<Binary32>(2).value();
        const std::string_view text = without_trailing_blanks(call.text(1));
        EXPECT_EQ(std::ssize(text), length);
        cleaned.push_back({std::uint16_t(record.find(text) + 1), std::uint16_t(length)});
      }};
  std::string opened;
  RecordManagerFaults watch{[&](const RecordManagerCall& call) {
    if (call.operation == BTR_OPEN) opened = call.file;
    return BTR_STATUS_SUCCESS;
  }};
  make_folder(R"(D:\CtasCtes)");
  make_folder(R"(D:\Parametr)");
  catalogue(name, R"(c:\listed.dat)", int(expected.record_length));
  common_area.installation_code = "HOLV";

  module.record = record;
  ASSERT_EQ(module.call(BTR_INSERT), "0000000");
  EXPECT_EQ(cleaned, expected.cleaned);
  EXPECT_EQ(opened,
            expected.fixed_path ? "D:" + std::string{expected.fixed_path} : R"(C:\LISTED.DAT)");
}

// A creator replaces any file at the path, and the existence test may miss a file that is there.
TEST_P(EveryModule, KeepsItsRecordsWhenTheExistenceTestMissesItsFile) {
  const std::string record = sample_record();
  module.record = record;
  ASSERT_EQ(module.call(BTR_INSERT), "0000000");
  module.call(BTR_CLOSE);

  Interceptor misses{"EXIST", [](Call& call) { call.at<CallResult>(1) = "99"; }};
  CallLog creators{"VORPR01", "NALTR01", "DRALR05"};
  for (const char* mode : {"000", "00p", "00r"}) {
    SCOPED_TRACE(mode);
    module.record.assign(record.size(), '?');
    EXPECT_EQ(module.call(BTR_GET_FIRST, 0, mode), "0000000");
    EXPECT_EQ(module.record, record);
    module.call(BTR_CLOSE);
  }
  EXPECT_EQ(creators.take(), Strings{});
}

// Sent on, an Open or a Create would put the file that the record area names under the module's
// position, or replace it; the others reach beyond the module's file, or are no operation at all.
TEST_P(EveryModule, RefusesWhatNoCallerHasCauseToSend) {
  constexpr std::string_view PATH = R"(D:\OWN.DAT)";
  catalogue(name, PATH, int(expected.record_length));
  const std::string record = sample_record();
  module.record = record;
  ASSERT_EQ(module.call(BTR_INSERT), "0000000");

  int record_manager_calls = 0;
  std::optional<RecordManagerFaults> watch{std::in_place, [&](const RecordManagerCall&) {
                                             ++record_manager_calls;
                                             return BTR_STATUS_SUCCESS;
                                           }};
  const std::size_t audit_records = audit_log().size();
  const std::pair<std::string_view, int> REFUSED[] = {
      {std::string_view{"\0\0\0\0\0", 5}, 0},
      {"00000", 0},
      {"00014", 14},
      {"00100", 100},  // each with a lock bias too
      {"00114", 114},
      {" 0001", 1},  // a Close that the module would not know for one
      {"00101", 101},
      {"01001", 1001},
      {"00016", 16},
      {"00017", 17},
      {"00018", 18},
      {"00019", 19},
      {"00020", 20},
      {"00021", 21},
      {"01419", 1419},
      {"00028", 28},
      {"00025", 25},  // and what the record manager does not know
      {"00026", 26},
      {"00029", 29},
      {"00099", 99},
      {"00505", 505},
      {"99999", 65535},
  };
  Strings reports;
  Strings refusals;
  for (const auto& [code, number] : REFUSED) {
    SCOPED_TRACE(number);
    module.record = PATH;
    module.record.resize(record.size(), ' ');
    EXPECT_EQ(module.call(OperationCode{code}), "0000001");
    refusals.push_back(name + " " + std::to_string(number) + " 1");
  }
  for (std::string report : take_reports()) {  // in the module's own spelling of its name
    std::ranges::transform(report, report.begin(), [](char c) { return std::toupper(c); });
    reports.push_back(report);
  }
  EXPECT_EQ(reports, refusals);
  EXPECT_EQ(record_manager_calls, 0);
  EXPECT_EQ(audit_log().size(), audit_records + std::size(REFUSED));
  watch.reset();

  module.record.assign(record.size(), '?');
  EXPECT_EQ(module.call(OperationCode{"00112"}), "0000000");  // a Get First with a lock bias
  EXPECT_EQ(module.record, record);
}

INSTANTIATE_TEST_SUITE_P(All, EveryModule, testing::ValuesIn(MODULES),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace treasury::test
