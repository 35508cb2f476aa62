// VORPR01, which creates files, and VORPA04R, which rebuilds one.
#include "records/catalogue_record.h"
#include "records/create_specification.h"
#include "records/voided_check_record.h"
#include "tests/support/treasury_test.h"

namespace treasury::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Creation : public TreasuryTest {
 protected:
  std::string create(Label name, int record_length, FilePath path = R"(D:\NEW.DAT)") {
    Label caller = "CALLER";
    Binary16 length = record_length;
    Binary16 page_size = 1024;
    CallResult result;
    specification.clear();
    VORPR01(&common_area, &caller, &name, &path, &length, &page_size, &result);
    return std::string{result};
  }

  std::string specification;
  RecordManagerFaults watch{[this](const RecordManagerCall& call) {
    specification = call.call.text(3).substr(0, call.call.at<Binary16>(4).value());
    return BTR_STATUS_SUCCESS;
  }};
};

TEST_F(Creation, SendsTheSpecificationOfTheName) {
  ASSERT_EQ(create("VORPA16", 313), "00");
  EXPECT_EQ(specification, "\x39\x01\x00\x04\x01\x00"s + "0000" + "\x28\x00"s + "0000" +
                               "\x01\x00\x13\x00\x02\x00"s + "0000000000");

  ASSERT_EQ(create("VORPA01", 102), "00");
  const std::string unused(10, '\0');
  EXPECT_EQ(specification, "\x66\0\0\x04\x03\0\0\0\0\0\x20\0\0\0\0\0"s + "\x01\0\x03\0\x03\0"s +
                               unused + "\x04\0\x1E\0\x13\0"s + unused + "\x01\0\x03\0\x03\0"s +
                               unused + "\x3F\0\x14\0\x03\0"s + unused);

  for (const auto& [name, size] : {std::pair{"VORPA13", 736U},
                                   {"VORPA26", 784U},
                                   {"VORPA07", 32U},
                                   {"VORPA11", 0U},
                                   {"vorpa01", 0U},
                                   {"VORPA01X", 0U}}) {
    EXPECT_EQ(create(name, 318), "00");
    EXPECT_EQ(specification.size(), size) << name;
  }
  EXPECT_EQ(audit_log().size(), 8U);
  EXPECT_EQ(audit_log().back().program_name, "Vorpr01");
}

TEST_F(Creation, UsesTheWholePathAndReportsARefusal) {
  const std::string path = R"(D:\)" + std::string(37, 'N') + ".DAT";
  EXPECT_EQ(create("VORPA16", 313, path), "00");
  EXPECT_TRUE(exists(path));
  EXPECT_EQ(create("VORPA16", 313, R"(D:\NO\FOLDER)"), "09");
  EXPECT_THAT(take_reports(), ElementsAre("VORPA16 14 25"));
}

TEST_F(Creation, TheAlternateCreatorGoesFirst) {
  common_area.alternate_creator_switch = "S";
  {
    Interceptor alternate{"Gumbr776", [](Call& call) { call.at<CallResult>(6) = "00"; }};
    EXPECT_EQ(create("VORPA16", 313), "00");
    EXPECT_TRUE(specification.empty() && audit_log().empty());
  }
  EXPECT_EQ(create("VORPA16", 313), "00");  // the stand-in declines
  EXPECT_TRUE(exists(R"(D:\NEW.DAT)"));
}

// The audit log receives a status item that the routine keeps: VORPR01's is only ever written by
// the log, VORPA04R's by its catalogue read.
TEST_F(Creation, TheAuditLogReceivesTheRoutinesOwnStatus) {
  Strings statuses;
  std::string_view left_by_log = "0000009";
  Interceptor audit_log{"Jupsa04", [&](Call& call) {
                          statuses.emplace_back(call.text(4));
                          call.at<StatusCode>(4) = left_by_log;
                        }};
  create("VORPA16", 313);
  create("VORPA16", 313);
  rt_cancel("VORPR01");
  create("VORPA16", 313);
  EXPECT_THAT(statuses, ElementsAre(std::string(7, '\0'), "0000009", std::string(7, '\0')));

  statuses.clear();
  left_by_log = "0000099";
  VORPA04R(&common_area);  // the catalogue has no entry yet, and GUMBR01 then defines one
  VORPA04R(&common_area);
  EXPECT_THAT(statuses, ElementsAre("0000004", "0000000"));
}

class Rebuild : public TreasuryTest {
 protected:
  Rebuild() {
    std::vector<VoidedCheckRecord> checks(3);
    checks[0].company_code = "";  // sorts below "0000"
    checks[1].company_code = "0001";
    checks[2].company_code = "0002";
    store<VoidedCheckFile>(checks);
  }

  /// Rebuilds, and expects all the checks in their place and these files in the current directory.
  void rebuild(const Strings& left_over = {}) {
    VORPA04R(&common_area);
    EXPECT_EQ(audit_log().back().program_name, "VORPA04R");
    EXPECT_EQ(files_in("."), left_over);
  }

  std::size_t checks_on_file() { return records_of<VoidedCheckFile>().size(); }

  static void refuse(Call& call) { call.at<CallResult>(call.arguments.size() - 1) = "85"; }
  static void miss(Call& call) { call.at<CallResult>(1) = "99"; }
};

TEST_F(Rebuild, CopiesEveryRecordAndSwapsTheFiles) {
  CallLog calls{"_BTRV", "GUMBA02", "VORPR01", "REMOVE", "RENAME"};
  rebuild();
  EXPECT_THAT(calls.take(),
              ElementsAre("GUMBA02 5", "_BTRV 0", "_BTRV 0", "VORPR01", "cancel VORPR01", "_BTRV 0",
                          "_BTRV 9", "_BTRV 2", "_BTRV 6", "_BTRV 2", "_BTRV 6", "_BTRV 2",
                          "_BTRV 6", "_BTRV 1", "_BTRV 1", "REMOVE", "RENAME"));
  EXPECT_EQ(checks_on_file(), 3U);
  EXPECT_EQ(common_area.current_program_id, "VORPA04R");
}

TEST_F(Rebuild, AnyFailedCallIsReportedAndLosesNothing) {
  for (int failing = 1; failing <= 12; ++failing) {
    SCOPED_TRACE(failing);
    {
      int count = 0;
      RecordManagerFaults faults{[&](const RecordManagerCall&) {
        return ++count == failing ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      CallLog renames{"RENAME"};
      rebuild();
      EXPECT_EQ(renames.take(), Strings{});
    }
    EXPECT_EQ(take_reports().size(), 1U);
    EXPECT_EQ(checks_on_file(), 3U);
  }
}

TEST_F(Rebuild, AFailedSwapLeavesTheRecordsAtTheirPath) {
  {
    Interceptor rename{"RENAME", refuse};
    rebuild();
  }
  EXPECT_EQ(checks_on_file(), 3U);
  for (const bool removes_all_the_same : {false, true}) {
    Interceptor remove{"REMOVE", [&](Call& call) {
                         const bool is_data_file = call.text(0)[1] == ':';
                         if (!is_data_file || removes_all_the_same) call.forward();
                         if (is_data_file) refuse(call);
                       }};
    rebuild();
    EXPECT_EQ(checks_on_file(), 3U);
  }
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 14 85", "VORPA04 4 85", "VORPA04 4 85"));
}

// Where another station has made the file anew meanwhile, the records are copied in beside its own.
TEST_F(Rebuild, ACopyBackKeepsWhatAnotherStationStoredAtThePath) {
  Interceptor misses{"EXIST", miss};
  Interceptor rename{"RENAME", [&](Call& call) {
                       VoidedCheckRecord other;
                       other.company_code = "0009";
                       store<VoidedCheckFile>({other});
                       refuse(call);
                     }};
  rebuild();
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 14 85"));
  EXPECT_EQ(checks_on_file(), 4U);
}

// When the copy cannot take the file's name, its records are copied back to the file's path.
TEST_F(Rebuild, ACopyBackThatFailsLeavesNothingAtThePathAndNamesTheCopy) {
  constexpr std::string_view PATH = R"(D:\CTASCTES\ANULADOS.DAT)";
  constexpr std::string_view COPY = "00000007";
  catalogue("VORPA04", PATH, 219);
  std::vector<VoidedCheckRecord> checks(3);
  for (std::size_t i = 0; i < checks.size(); ++i) checks[i].check_number = std::to_string(i);
  store<VoidedCheckFile>(checks);
  const auto records_on_file = [this] {
    Strings records;
    for (const auto& check : records_of<VoidedCheckFile>()) records.emplace_back(text_of(check));
    return records;
  };
  const Strings stored = records_on_file();
  const std::string named =
      "El archivo de cheques anulados no se pudo reponer. Sus registros "
      "quedan en: " +
      std::string{COPY};
  struct Case {
    Operation operation;
    std::string_view file;
    int nth;  ///< of these calls once the copy could not take the file's name
    const char* reported;
    bool removes = true;
  };
  for (const Case& c :
       {Case{BTR_CREATE, PATH, 1, "VORPA04 14 2"}, Case{BTR_OPEN, PATH, 1, "VORPA04 0 2"},
        Case{BTR_INSERT, PATH, 1, "VORPA04 2 2"}, Case{BTR_INSERT, PATH, 2, "VORPA04 2 2"},
        Case{BTR_INSERT, PATH, 3, "VORPA04 2 2"},
        Case{BTR_GET_GREATER_OR_EQUAL, COPY, 1, "VORPA04 9 2"},
        Case{BTR_GET_NEXT, COPY, 2, "VORPA04 6 2"}, Case{BTR_CLOSE, PATH, 1, "VORPA04 1 2"},
        Case{BTR_INSERT, PATH, 2, "VORPA04 2 2", false}}) {
    SCOPED_TRACE(testing::Message() << c.operation << " " << c.nth << (c.removes ? "" : " kept"));
    bool renamed = false;
    int calls = 0;
    RecordManagerFaults faults{[&](const RecordManagerCall& call) {
      const bool failing =
          renamed && call.operation == c.operation && call.file == c.file && ++calls == c.nth;
      return failing ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
    }};
    Interceptor rename{"RENAME", [&](Call& call) {
                         renamed = true;
                         refuse(call);
                       }};
    Interceptor remove{"REMOVE", [&](Call& call) {
                         if (renamed && !c.removes) return refuse(call);
                         call.forward();
                       }};
    common_area.error_flag = "0";
    rebuild({std::string{COPY}});
    EXPECT_THAT(take_reports(), ElementsAre("VORPA04 14 85", c.reported));
    EXPECT_EQ(common_area.error_flag, "1");
    if (c.removes) {
      EXPECT_EQ(common_area.message_text.trimmed(), named);
      EXPECT_FALSE(exists(PATH));
    } else {
      EXPECT_EQ(common_area.message_text.trimmed(),
                named + ". Archivo incompleto: " + std::string{PATH});
      std::filesystem::remove(path_of(PATH));
    }
    catalogue("VORPA04", COPY, 219);
    EXPECT_EQ(records_on_file(), stored);
    std::filesystem::remove(std::string{COPY});
    catalogue("VORPA04", PATH, 219);
    store<VoidedCheckFile>(checks);
  }
}

TEST_F(Rebuild, NeverTouchesTheOnlyCopyThatAnInterruptedOneLeft) {
  as_other_station([&] {
    Interceptor die{"RENAME", [](Call&) { std::_Exit(0); }};
    return VORPA04R(&common_area);
  });
  const std::string only_copy = read_file("00000007");
  rebuild({"00000007"});  // with no file to rebuild
  store<VoidedCheckFile>({{}});
  rebuild({"00000007"});
  {
    Interceptor misses{"EXIST", miss};
    rebuild({"00000007"});
  }
  EXPECT_EQ(read_file("00000007"), only_copy);
  catalogue("VORPA04", "00000007", 219);
  EXPECT_EQ(checks_on_file(), 3U);
}

TEST_F(Rebuild, ARepeatedKeyFailsTheCopyAndKeepsTheOldFile) {
  constexpr const char* PATH = R"(D:\CTASCTES\REPEATS.DAT)";
  catalogue("VORPA04", PATH, 219);
  {
    // Another creator made the file, and let key 0 repeat.
    const std::string lenient = CreateSpecification{
        {
            {DUPLICATES, {{1, 37}}},
            {DUPLICATES, {{1, 4}, {38, 1}, {5, 33}, {215, 5}}},
        }}.encode(219, 1024);
    RecordManagerFaults creator{[&](const RecordManagerCall& call) {
      if (call.operation == BTR_CREATE) {
        EXPECT_EQ(call.call.text(3).size(), lenient.size());
        std::ranges::copy(lenient, static_cast<char*>(call.call.arguments[3].data));
      }
      return BTR_STATUS_SUCCESS;
    }};
    std::vector<VoidedCheckRecord> checks(3);
    for (auto& check : checks) check.company_code = "0001";
    checks[0].void_reason = "FIRST";
    checks[1].void_reason = "TWIN";
    checks[2].check_number = "0000000002";
    store<VoidedCheckFile>(checks);
  }
  const std::string old_file = read_file(PATH);

  CallLog calls{"REMOVE", "RENAME"};
  rebuild();
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 2 5"));
  EXPECT_THAT(calls.take(), ElementsAre("REMOVE"));  // the temporary file's
  EXPECT_TRUE(read_file(PATH) == old_file);          // not even opened for writing
  std::vector<std::string> reasons;
  for (const auto& check : records_of<VoidedCheckFile>()) {
    reasons.emplace_back(check.void_reason.trimmed());
  }
  EXPECT_THAT(reasons, ElementsAre("FIRST", "TWIN", ""));
}

TEST_F(Rebuild, NamesTheTemporaryFileAfterTheDigitsOfTheStationNumber) {
  for (const auto& [station, name] :
       {std::pair{R"(..\..\x)", "00000080"}, {R"(D:\x)", "40080000"}}) {
    SCOPED_TRACE(station);
    common_area.station_number = std::string_view{station};
    Strings created;
    RecordManagerFaults watch{[&](const RecordManagerCall& call) {
      if (call.operation == BTR_CREATE) created.emplace_back(call.file);
      return BTR_STATUS_SUCCESS;
    }};
    rebuild();
    EXPECT_THAT(created, ElementsAre(name));
    EXPECT_EQ(checks_on_file(), 3U);
  }
}

TEST_F(Rebuild, RefusesARecordLengthBeyondItsArea) {
  catalogue("VORPA04", R"(D:\CTASCTES\VORPA04.DAT)", 220);
  rebuild();
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 0 22"));
}

}  // namespace
}  // namespace treasury::test
