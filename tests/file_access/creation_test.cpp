// VORPR01, which creates files, and VORPA04R, which rebuilds one.
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "records/catalogue_record.h"
#include "records/create_specification.h"
#include "records/voided_check_record.h"
#include "tests/support/kill_points.h"
#include "tests/support/raw_module.h"
#include "tests/support/standin_dialect.h"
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

// Two stations find a module's file missing at once, and station 8 makes it, stores an entry and
// closes it before station 7 has the creator make the file too. Station 7 must open the file that
// it finds then, whichever creator the module has; a host's own call of VORPR01 still makes the
// file afresh. EXIST answers a missing file with a code of its own, as a suite may.
TEST_F(Creation, AModuleKeepsTheFileThatAnotherStationMadeSinceItFoundNone) {
  Interceptor existence_test{"EXIST", [](Call& call) {
                               call.forward();
                               if (call.at<CallResult>(1) != "00") call.at<CallResult>(1) = "35";
                             }};
  struct Case {
    const char* module;
    const char* creator;
    std::size_t record_length;
    std::vector<RawModule::Buffer> key_buffers = {};
  };
  for (const Case& module :
       {Case{"VORPA25", "VORPR01", 58}, Case{"VORPA14", "NALTR01", 36},
        Case{"VORPA11",
             "DRALR05",
             404,
             {{1, 66}, {2, 69}, {3, 66}, {4, 66}, {5, 57}, {6, 65}, {7, 74}}}}) {
    SCOPED_TRACE(module.module);
    const std::string path = R"(D:\)" + std::string{module.module} + ".DAT";
    catalogue(module.module, path, int(module.record_length));
    RawModule ours{common_area, module.module, module.record_length, module.key_buffers};
    bool on_other_station = false;
    const auto station_8_stores_an_entry = [&] {
      on_other_station = true;
      common_area.station_number = 8;
      RawModule theirs{common_area, module.module, module.record_length, module.key_buffers};
      const std::string stored = theirs.with("00018 ENTRY").call(BTR_INSERT);
      theirs.call(BTR_CLOSE);
      return stored == "0000000" ? 0 : 1;
    };
    {
      Interceptor creator{module.creator, [&](Call& call) {
                            if (!on_other_station) {
                              EXPECT_EQ(as_other_station(station_8_stores_an_entry), 0);
                            }
                            call.forward();
                          }};
      EXPECT_EQ(ours.with("00017 ENTRY").call(BTR_INSERT), "0000000");
    }
    EXPECT_EQ(ours.call(BTR_GET_FIRST), "0000000");
    EXPECT_EQ(ours.trimmed_record(), "00017 ENTRY");
    EXPECT_EQ(ours.call(BTR_GET_NEXT), "0000000");
    EXPECT_EQ(ours.trimmed_record(), "00018 ENTRY");
    ours.call(BTR_CLOSE);
  }

  EXPECT_EQ(create("VORPA25", 58, R"(D:\VORPA25.DAT)"), "00");
  RawModule made_afresh{common_area, "VORPA25", 58};
  EXPECT_EQ(made_afresh.call(BTR_GET_FIRST), "0000009");
}

// Only the module's own call of VORPR01 keeps a file that is there. A creator of the host's that
// has VORPR01 make a work file of its own while it makes a module's file has that work file made
// afresh, as any host's call does.
TEST_F(Creation, ACallOfVorpr01WithinAModulesCreationReplacesAsEver) {
  catalogue("VORPA25", R"(D:\WORK.DAT)", 58);
  RawModule work_file{common_area, "VORPA25", 58};
  ASSERT_EQ(work_file.with("00017 OLD WORK").call(BTR_INSERT), "0000000");
  work_file.call(BTR_CLOSE);

  catalogue("VORPA11", R"(D:\VORPA11.DAT)", 404);
  RawModule journal{
      common_area, "VORPA11", 404, {{1, 66}, {2, 69}, {3, 66}, {4, 66}, {5, 57}, {6, 65}, {7, 74}}};
  std::string work_file_made;
  {
    Interceptor creator{"DRALR05", [&](Call& call) {
                          work_file_made = create("VORPA25", 58, R"(D:\WORK.DAT)");
                          call.forward();
                        }};
    EXPECT_EQ(journal.with("00018 ENTRY").call(BTR_INSERT), "0000000");
  }
  EXPECT_EQ(work_file_made, "00");
  EXPECT_EQ(work_file.call(BTR_GET_FIRST), "0000009");
  EXPECT_EQ(journal.call(BTR_GET_FIRST), "0000000");
  EXPECT_EQ(journal.trimmed_record(), "00018 ENTRY");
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

/// EXIST and REMOVE answering `code` for a file that is not there, where the stand-ins answer "12".
class MissingFilesAnswered {
 public:
  explicit MissingFilesAnswered(std::string_view code)
      : exist_{"EXIST", answer(code)}, remove_{"REMOVE", answer(code)} {}

 private:
  static std::function<void(Call&)> answer(std::string_view code) {
    return [code](Call& call) {
      call.forward();
      auto& result = call.at<CallResult>(call.arguments.size() - 1);
      if (result == "12") result = code;
    };
  }

  Interceptor exist_;
  Interceptor remove_;
};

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
};

/// The file in a folder of its own, where a renaming across folders can be refused, as where the
/// current directory is on another drive.
class RebuildAtItsPath : public Rebuild {
 protected:
  static constexpr std::string_view FOLDER = R"(D:\CHEQUES)";
  static constexpr std::string_view PATH = R"(D:\CHEQUES\ANULADOS.DAT)";
  static constexpr std::string_view REBUILD_FILE = "00000007";
  static constexpr std::string_view COPY_BACK = R"(D:\CHEQUES\ANULADOS.DAT.00000007.new)";
  static constexpr std::string_view ASIDE = R"(D:\CHEQUES\ANULADOS.DAT.00000007.old)";
  static constexpr const char* REFUSED_RENAMING = "VORPA04 99 85";

  RebuildAtItsPath() {
    make_folder(FOLDER);
    catalogue("VORPA04", PATH, 219);
    store_checks();
    stored = records_on_file();
  }

  void store_checks() {
    std::vector<VoidedCheckRecord> checks(3);
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i].check_number = std::to_string(i);
    store<VoidedCheckFile>(checks);
  }

  Strings records_on_file() {
    Strings records;
    for (const auto& check : records_of<VoidedCheckFile>()) records.emplace_back(text_of(check));
    return records;
  }

  static void refuse_across_folders(Call& call) {
    const auto folder_of = [&](std::size_t argument) {
      const std::string_view name = without_trailing_blanks(call.text(argument));
      return name.substr(0, name.rfind('\\') + 1);
    };
    if (folder_of(0) != folder_of(1)) return refuse(call);
    call.forward();
  }

  /// The stored checks at the path, and no other file there or in the current directory.
  testing::AssertionResult every_check_at_the_path_alone() {
    const Strings beside_path = files_in(FOLDER);
    const Strings in_current_directory = files_in(".");
    if (beside_path != Strings{"ANULADOS.DAT"} || !in_current_directory.empty()) {
      return testing::AssertionFailure() << "files " << testing::PrintToString(beside_path)
                                         << " and " << testing::PrintToString(in_current_directory);
    }
    const Strings records = records_on_file();
    if (records != stored) return testing::AssertionFailure() << records.size() << " records";
    return testing::AssertionSuccess();
  }

  /// What a rebuild cut short leaves when it has removed the file before its rebuild file took the
  /// path: the rebuild file holds every check, and the path no file.
  void leave_the_records_in_the_rebuild_file_alone() {
    std::filesystem::copy_file(path_of(PATH), path_of(REBUILD_FILE));
    std::filesystem::remove(path_of(PATH));
  }

  /// Kills a rebuild at each call of the record manager and of the file utilities in turn, each
  /// from the state that `set_up` makes; after each kill lets `meanwhile` do what another station
  /// does before the caller rebuilds again, and expects every check at the path alone. Gives how
  /// many kill points it walked.
  int walk_kill_points(const std::function<void()>& set_up, bool renamings_refused,
                       const std::function<void()>& meanwhile = {}) {
    std::optional<Interceptor> refusal;
    if (renamings_refused) refusal.emplace("RENAME", refuse_across_folders);
    int n = 1;
    for (;; ++n) {
      SCOPED_TRACE(testing::Message() << "killed at " << n);
      for (const std::string_view folder : {FOLDER, std::string_view{"."}}) {
        for (const std::string& name : files_in(folder))
          std::filesystem::remove(path_of(folder) / name);
      }
      store_checks();
      set_up();
      if (!killed_at_call({"_BTRV", "VORPR01", "EXIST", "REMOVE", "RENAME"}, n,
                          [&] { VORPA04R(&common_area); })) {
        break;
      }
      if (meanwhile) meanwhile();
      VORPA04R(&common_area);
      const Strings reports = take_reports();
      const bool only_refusals = std::ranges::all_of(
          reports, [](const std::string& report) { return report == REFUSED_RENAMING; });
      EXPECT_TRUE(only_refusals) << testing::PrintToString(reports);
      EXPECT_EQ(common_area.error_flag, "0");
      const testing::AssertionResult left = every_check_at_the_path_alone();
      EXPECT_TRUE(left);
      if (!left || !only_refusals) break;
    }
    return n - 1;
  }

  /// Walks the kill points from the file as stored and from a rebuild file left alone, with the
  /// renamings made, refused, or both; each walk counts the points worked out below.
  ///
  /// `meanwhile` runs after each kill, before the rebuild again; it may leave a rebuild file beside
  /// a file at the path that lacks its checks (which the rebuild then names), so only the walks
  /// from the file as stored are made with it.
  void walk_every_kill_point(std::initializer_list<bool> renamings_refused = {false, true},
                             const std::function<void()>& meanwhile = {}) {
    // The catalogue's open and read; the settling of an earlier rebuild (its copy back's removal,
    // the open that finds no old file aside), the old file's open and the open that finds no
    // rebuild file left.
    constexpr int BEGINNING = 2 + 4;
    // The creation of a file and its record manager's Create, its open, the first read, an insert
    // and a read for each of three checks, the read of the last record, and the two closes.
    constexpr int COPY = 2 + 1 + 1 + 3 * 2 + 1 + 2;
    // The opens of the copy and of the old file aside, a read of each for each of three checks
    // and for the end, and the two closes.
    constexpr int COMPARISON = 2 + 2 * (3 + 1) + 2;
    // The old file aside, the comparison, the open that finds the path empty, the renaming, the
    // removal of the old file.
    constexpr int PLACEMENT = 1 + COMPARISON + 1 + 1 + 1;
    // The old file aside, the comparison, the open that finds the path empty, the renaming refused
    // and the open and close that find the copy still there; the open and close that find the old
    // file aside, the open that finds the path empty, and the old file's renaming back.
    constexpr int REFUSED_PLACEMENT = 1 + COMPARISON + 1 + 1 + 2 + 2 + 1 + 1;
    // The old file's open, its copy back and the copy's placement, the rebuild file's removal.
    constexpr int COPYING_BACK = 1 + COPY + PLACEMENT + 1;
    // The rebuild file left alone takes the path before the rebuild, once the old file's open has
    // not found it: the open and close that find the rebuild file, the open that finds the path
    // empty and the renaming, and the old file's open again.
    constexpr int RESTORING = 2 + 2 + 1;
    // The open and close that find it, the open that finds the path empty, its renaming refused and
    // the open and close that find it still there; its copy back under the path's working name
    // (with its open), which takes the empty path at once (the open that finds it empty, the
    // renaming); the rebuild file's removal, and the old file's open again.
    constexpr int RESTORING_BY_COPY_BACK = 2 + 1 + 1 + 2 + (1 + COPY + 1 + 1) + 1 + 1;

    const auto as_stored = [] {};
    const auto left_alone = [this] { leave_the_records_in_the_rebuild_file_alone(); };
    for (const bool refused : renamings_refused) {
      SCOPED_TRACE(refused ? "renamings refused" : "renamed");
      if (refused) {
        EXPECT_EQ(walk_kill_points(as_stored, true, meanwhile),
                  BEGINNING + COPY + REFUSED_PLACEMENT + COPYING_BACK);
        if (meanwhile) continue;
        EXPECT_EQ(walk_kill_points(left_alone, true),
                  BEGINNING + RESTORING_BY_COPY_BACK + COPY + REFUSED_PLACEMENT + COPYING_BACK);
      } else {
        EXPECT_EQ(walk_kill_points(as_stored, false, meanwhile), BEGINNING + COPY + PLACEMENT);
        if (meanwhile) continue;
        EXPECT_EQ(walk_kill_points(left_alone, false), BEGINNING + RESTORING + COPY + PLACEMENT);
      }
    }
  }

  Strings stored;
};

TEST_F(Rebuild, CopiesEveryRecordAndSwapsTheFiles) {
  CallLog calls{"_BTRV", "GUMBA02", "VORPR01", "EXIST", "REMOVE", "RENAME"};
  rebuild();
  EXPECT_THAT(
      calls.take(),
      ElementsAre("GUMBA02 5",
                  // Nothing is left of an earlier rebuild: no copy back, no old file aside; the old
                  // file is opened to the rebuild alone; no rebuild file is left.
                  "REMOVE", "_BTRV 0", "_BTRV 0", "_BTRV 0",
                  // The copy, whose end is checked against the old file's last record.
                  "VORPR01", "cancel VORPR01", "_BTRV 0", "_BTRV 9", "_BTRV 2", "_BTRV 6",
                  "_BTRV 2", "_BTRV 6", "_BTRV 2", "_BTRV 6", "_BTRV 13", "_BTRV 1", "_BTRV 1",
                  // The old file steps aside for the new one and, found the same as the copy
                  // read for read, goes once that has its path.
                  "RENAME", "_BTRV 0", "_BTRV 0", "_BTRV 9", "_BTRV 9", "_BTRV 6", "_BTRV 6",
                  "_BTRV 6", "_BTRV 6", "_BTRV 6", "_BTRV 6", "_BTRV 1", "_BTRV 1",
                  // The copy takes the path once the path is found empty.
                  "_BTRV 0", "RENAME", "REMOVE"));
  EXPECT_EQ(checks_on_file(), 3U);
  EXPECT_EQ(common_area.current_program_id, "VORPA04R");
}

TEST_F(Rebuild, AnyFailedCallIsReportedAndLosesNothing) {
  // The tests for the old file aside and for a rebuild file left, the old file's open, the
  // creation, the copy's open, its first read, three inserts and reads, the read of the last
  // record, and the two closes.
  constexpr int COPY = 15;
  // Once the old file has stepped aside, the opens of the two files, four reads of each, and the
  // two closes. A failure there brings the old file back.
  constexpr int COMPARISON = 2 + 2 * 4 + 2;
  // Then the open that should find the path empty: the old file comes back, and a copy back takes
  // its place, stepping it aside once more.
  constexpr int PATH_TEST = 1;
  for (int failing = 1; failing <= COPY + COMPARISON + PATH_TEST; ++failing) {
    SCOPED_TRACE(failing);
    {
      int count = 0;
      RecordManagerFaults faults{[&](const RecordManagerCall&) {
        return ++count == failing ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      CallLog renames{"RENAME"};
      rebuild();
      const Strings aside_and_back{"RENAME", "RENAME"};
      const Strings copied_back{"RENAME", "RENAME", "RENAME", "RENAME"};
      EXPECT_EQ(renames.take(), failing <= COPY                ? Strings{}
                                : failing <= COPY + COMPARISON ? aside_and_back
                                                               : copied_back);
    }
    EXPECT_EQ(take_reports().size(), 1U);
    EXPECT_EQ(checks_on_file(), 3U);
  }
}

// Where the rebuild file cannot take the path, its records are copied back beside the path, and
// the copy takes the path in its place.
TEST_F(RebuildAtItsPath, ARefusedRenamingCopiesTheRecordsBack) {
  {
    const Interceptor rename{"RENAME", refuse_across_folders};
    CallLog calls{"VORPR01", "RENAME", "REMOVE"};
    rebuild();
    EXPECT_THAT(calls.take(),
                ElementsAre("REMOVE", "VORPR01", "cancel VORPR01", "RENAME", "RENAME",
                            "RENAME",  // the old file back at its path
                            "VORPR01", "cancel VORPR01", "RENAME", "RENAME", "REMOVE", "REMOVE"));
  }
  EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING));
  EXPECT_TRUE(every_check_at_the_path_alone());

  // Nor can the old file step aside: it stays at the path.
  {
    const Interceptor rename{"RENAME", refuse};
    rebuild();
  }
  EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING));
  EXPECT_TRUE(every_check_at_the_path_alone());

  // The old file that cannot be removed once aside is reported, and goes in the next rebuild.
  {
    const Interceptor remove{"REMOVE", [](Call& call) {
                               if (call.text(0).starts_with(ASIDE)) return refuse(call);
                               call.forward();
                             }};
    rebuild();
  }
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 4 85"));
  EXPECT_EQ(files_in(FOLDER), (Strings{"ANULADOS.DAT", "ANULADOS.DAT.00000007.old"}));
  rebuild();
  EXPECT_TRUE(every_check_at_the_path_alone());
  EXPECT_EQ(common_area.error_flag, "0");
}

// A copy back that fails takes away what it wrote: the old file, whole at the path, stays.
TEST_F(RebuildAtItsPath, ACopyBackThatFailsKeepsTheOldFile) {
  struct Case {
    Operation operation;
    std::string_view file;
    int nth;  ///< of these calls (of the path's once the old file has first stepped aside)
    const char* reported;
    bool removes = true;
  };
  for (const Case& c :
       {Case{BTR_CREATE, COPY_BACK, 1, "VORPA04 14 2"}, Case{BTR_OPEN, COPY_BACK, 1, "VORPA04 0 2"},
        Case{BTR_INSERT, COPY_BACK, 1, "VORPA04 2 2"},
        Case{BTR_INSERT, COPY_BACK, 3, "VORPA04 2 2"},
        // The old file held again for the copy back, once the opens that find the path empty
        // before the copy's renaming and before the old file's renaming back.
        Case{BTR_OPEN, PATH, 3, "VORPA04 0 2"},
        Case{BTR_GET_GREATER_OR_EQUAL, PATH, 1, "VORPA04 9 2"},
        Case{BTR_GET_NEXT, PATH, 2, "VORPA04 6 2"}, Case{BTR_CLOSE, COPY_BACK, 1, "VORPA04 1 2"},
        Case{BTR_INSERT, COPY_BACK, 2, "VORPA04 2 2", false}}) {
    SCOPED_TRACE(testing::Message() << c.operation << " " << c.nth << (c.removes ? "" : " kept"));
    bool refused = false;
    int calls = 0;
    {
      RecordManagerFaults faults{[&](const RecordManagerCall& call) {
        const bool counted = (refused || c.file == REBUILD_FILE) && call.operation == c.operation &&
                             call.file == c.file;
        return counted && ++calls == c.nth ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
      }};
      Interceptor rename{"RENAME", [&](Call& call) {
                           refused = true;
                           refuse_across_folders(call);
                         }};
      Interceptor remove{"REMOVE", [&](Call& call) {
                           if (!c.removes && call.text(0).starts_with(COPY_BACK))
                             return refuse(call);
                           call.forward();
                         }};
      common_area.error_flag = "0";
      rebuild();
    }
    EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING, c.reported));
    EXPECT_EQ(common_area.error_flag, "0");
    if (c.removes) {
      EXPECT_TRUE(every_check_at_the_path_alone());
    } else {
      EXPECT_EQ(files_in(FOLDER), (Strings{"ANULADOS.DAT", "ANULADOS.DAT.00000007.new"}));
      EXPECT_EQ(records_on_file(), stored);
      rebuild();  // and the next rebuild takes it away
      EXPECT_TRUE(every_check_at_the_path_alone());
    }
  }
}

// After a copy back that fails, the rebuild file goes only where the path is found to hold the old
// file again, which holds its records: where that cannot be told, it stays, named, until a rebuild
// finds them at the path.
TEST_F(RebuildAtItsPath, ARebuildFileThatCannotBeTakenInIsNamed) {
  {
    int opens = 0;
    RecordManagerFaults faults{[&](const RecordManagerCall& call) {
      const bool copy_back_insert = call.operation == BTR_INSERT && call.file == COPY_BACK;
      // The hold for the copy, the test that finds the path empty before the renaming, the test
      // before the old file's renaming back, the hold for the copy back, and the test once the
      // copy back has failed.
      const bool fifth_open = call.operation == BTR_OPEN && call.file == PATH && ++opens == 5;
      return copy_back_insert || fifth_open ? BTR_STATUS_IO_ERROR : BTR_STATUS_SUCCESS;
    }};
    const Interceptor rename{"RENAME", refuse_across_folders};
    rebuild({std::string{REBUILD_FILE}});
  }
  EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING, "VORPA04 2 2", "VORPA04 0 2"));
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_EQ(common_area.message_text.trimmed(),
            "El archivo de cheques anulados no se pudo reponer. Sus registros quedan en: 00000007");
  EXPECT_EQ(records_on_file(), stored);

  common_area.error_flag = "0";
  rebuild();
  EXPECT_TRUE(every_check_at_the_path_alone());
}

// While the rebuild copies, the old file is its alone: another station that voids a check then is
// refused, and told so, instead of writing a check that the copy has already passed or is yet to
// reach. So it is while the old file is copied again beside the path, where the renaming across
// folders is refused.
TEST_F(RebuildAtItsPath, AnotherStationsWriteDuringTheCopyIsRefused) {
  VoidedCheckRecord sorts_first;
  VoidedCheckRecord sorts_last;
  sorts_last.check_number = "9";
  // The open that finds no rebuild file left, the creation, the copy's open, the first read, an
  // insert and a read for each of the three checks, the read of the last record, and the old
  // file's close.
  constexpr int HELD_FOR_COPY = 1 + 1 + 1 + 1 + 3 * 2 + 1 + 1;
  // Held again for the copy back, as for the copy but for the open that finds no rebuild file.
  constexpr int HELD_FOR_COPY_BACK = HELD_FOR_COPY - 1;
  for (const bool renamings_refused : {false, true}) {
    SCOPED_TRACE(renamings_refused ? "renamings refused" : "renamed");
    int paused_at = 1;
    int old_file_closed_at = 0;
    for (;; ++paused_at) {
      SCOPED_TRACE(testing::Message() << "paused at " << paused_at);
      {
        int calls = 0;
        bool held = false;
        RecordManagerFaults pause{[&](const RecordManagerCall& call) {
          if (call.operation == BTR_OPEN && call.file == PATH &&
              call.key_number == OPEN_MODE_EXCLUSIVE) {
            held = true;
          } else if (held && ++calls == paused_at) {
            const int status = as_other_station([&] {
              common_area.station_number = "00000008";
              take_reports();
              FileModule<VoidedCheckFile> module{common_area, OPEN_MODE_NORMAL};
              const Status first = module.insert(sorts_first);
              const Status last = module.insert(sorts_last);
              const bool told = take_reports() == Strings{"VORPA04 0 88", "VORPA04 0 88"};
              return told && first == last ? first : 0;
            });
            EXPECT_EQ(status, BTR_STATUS_MODE_CLASH);
          }
          if (held && call.operation == BTR_CLOSE && call.file == PATH) {
            held = false;
            old_file_closed_at = calls;
          }
          return BTR_STATUS_SUCCESS;
        }};
        std::optional<Interceptor> refusal;
        if (renamings_refused) refusal.emplace("RENAME", refuse_across_folders);
        rebuild();
      }
      if (renamings_refused) {
        EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING));
      }
      EXPECT_TRUE(every_check_at_the_path_alone());
      ASSERT_LE(paused_at, old_file_closed_at);
      if (paused_at == old_file_closed_at) break;
    }
    EXPECT_EQ(paused_at, renamings_refused ? HELD_FOR_COPY + HELD_FOR_COPY_BACK : HELD_FOR_COPY);
  }
}

// A read that answers end of file before the file's end lets no part of a file stand for the
// whole: not the copy of the old file, nor its copy back, nor the old file taken into a file made
// at the path while it was aside. The read is reported, and nothing is replaced or removed.
TEST_F(RebuildAtItsPath, AnEndOfFileBeforeTheEndIsReportedAndChangesNothing) {
  struct Case {
    std::string_view file;
    Operation operation;
    int nth;
    const char* reported;
    bool renamings_refused = false;
    bool old_file_aside = false;  ///< and a check voided meanwhile at the path
  };
  for (const Case& c :
       {Case{PATH, BTR_GET_NEXT, 1, "VORPA04 6 9"}, Case{PATH, BTR_GET_NEXT, 2, "VORPA04 6 9"},
        // The copy compared with the old file aside, and the old file copied back.
        Case{REBUILD_FILE, BTR_GET_NEXT, 1, "VORPA04 6 80"},
        Case{PATH, BTR_GET_NEXT, 3 + 2, "VORPA04 6 9", true},
        Case{ASIDE, BTR_GET_GREATER_OR_EQUAL, 1, "VORPA04 9 9", false, true},
        Case{ASIDE, BTR_GET_NEXT, 1, "VORPA04 6 9", false, true},
        // A read of the last record that tells of an empty file, after the whole of one was read.
        Case{PATH, BTR_GET_LAST, 1, "VORPA04 6 9"},
        Case{ASIDE, BTR_GET_LAST, 1, "VORPA04 6 9", false, true}}) {
    SCOPED_TRACE(testing::Message() << c.file << " " << c.operation << " " << c.nth);
    Strings expected = stored;
    if (c.old_file_aside) {
      std::filesystem::rename(path_of(PATH), path_of(ASIDE));
      VoidedCheckRecord voided;
      voided.check_number = "5";
      store<VoidedCheckFile>({voided});
      expected.emplace_back(text_of(voided));
    }
    const Strings on_file = records_on_file();
    {
      int reads = 0;
      RecordManagerFaults faults{[&](const RecordManagerCall& call) {
        const bool counted = call.file == c.file && call.operation == c.operation;
        return counted && ++reads == c.nth ? BTR_STATUS_END_OF_FILE : BTR_STATUS_SUCCESS;
      }};
      std::optional<Interceptor> refusal;
      if (c.renamings_refused) refusal.emplace("RENAME", refuse_across_folders);
      rebuild();
    }
    Strings reports{c.reported};
    if (c.renamings_refused) reports.insert(reports.begin(), REFUSED_RENAMING);
    EXPECT_EQ(take_reports(), reports);
    if (c.old_file_aside) {
      // The file at the path lacks some of the old file's checks until the next rebuild.
      EXPECT_EQ(common_area.error_flag, "1");
      EXPECT_EQ(common_area.message_text.trimmed(),
                "El archivo de cheques anulados no se pudo reponer. Sus registros quedan en: " +
                    std::string{ASIDE});
      EXPECT_EQ(files_in(FOLDER), (Strings{"ANULADOS.DAT", "ANULADOS.DAT.00000007.old"}));
      common_area.error_flag = "0";
      rebuild();  // and the next rebuild takes the old file in
    }
    EXPECT_EQ(common_area.error_flag, "0");
    if (!c.old_file_aside) {
      EXPECT_EQ(records_on_file(), on_file);
    }
    stored = expected;
    EXPECT_TRUE(every_check_at_the_path_alone());

    std::filesystem::remove(path_of(PATH));
    store_checks();
    stored = records_on_file();
  }
}

// Between the copy's end and its renaming the old file is no longer held, and another station may
// void a check into it, or into a new file that its module makes at the path while the old one is
// aside. The check stays: the copy does not take the place of an old file that differs from it, and
// a file made at the path keeps it and takes in the old file's checks.
TEST_F(RebuildAtItsPath, AnotherStationsWriteAfterTheCopyIsKept) {
  // A pause between the test that finds the path empty and the renaming makes a file there that
  // only a renaming which refuses a name holding a file keeps, as the host's guide asks of the
  // suite: one that replaces puts the copy over it.
  const PinnedDialect refusing{{.missing = "35", .renaming_replaces = false}};
  VoidedCheckRecord sorts_first;
  VoidedCheckRecord sorts_last;
  sorts_last.check_number = "9";
  struct Case {
    bool renamings_refused;
    int points;  ///< calls after the old file's first close
  };
  // Renamed: the copy's close and the placement (the old file aside, the comparison of twelve
  // calls, the open that finds the path empty, the renaming and the old file's removal). Refused:
  // the copy's close, the placement refused (the old file aside, the comparison, the open that
  // finds the path empty, the renaming refused, the open and close that find the copy still there,
  // the open and close that find the old file aside, the open that finds the path empty and the
  // old file's renaming back), the old file's open, the 11 calls of its second hold (as of the
  // first but for the open that finds no rebuild file), the copy back's close, its placement, and
  // the rebuild file's removal.
  for (const Case& c : {Case{false, 1 + 16}, Case{true, 1 + 21 + 1 + 11 + 1 + 16 + 1}}) {
    SCOPED_TRACE(c.renamings_refused ? "renamings refused" : "renamed");
    for (int paused_at = 0; paused_at <= c.points; ++paused_at) {
      SCOPED_TRACE(testing::Message() << "paused at " << paused_at);
      for (const std::string_view folder : {FOLDER, std::string_view{"."}}) {
        for (const std::string& name : files_in(folder))
          std::filesystem::remove(path_of(folder) / name);
      }
      store_checks();
      int calls = 0;
      bool counting = false;
      Status answered = BTR_STATUS_SUCCESS;
      const auto pause_point = [&] {
        if (!counting || ++calls != paused_at) return;
        answered = static_cast<Status>(as_other_station([&] {
          common_area.station_number = "00000008";
          FileModule<VoidedCheckFile> module{common_area, OPEN_MODE_NORMAL};
          const Status first = module.insert(sorts_first);
          const Status last = module.insert(sorts_last);
          return first == last ? first : 255;
        }));
      };
      {
        RecordManagerFaults faults{[&](const RecordManagerCall& call) {
          pause_point();
          if (call.operation == BTR_CLOSE && call.file == PATH) counting = true;
          return BTR_STATUS_SUCCESS;
        }};
        Interceptor rename{"RENAME", [&](Call& call) {
                             pause_point();
                             if (c.renamings_refused) return refuse_across_folders(call);
                             call.forward();
                           }};
        Interceptor remove{"REMOVE", [&](Call& call) {
                             pause_point();
                             call.forward();
                           }};
        Interceptor exist{"EXIST", [&](Call& call) {
                            pause_point();
                            call.forward();
                          }};
        rebuild();
      }
      // The copy's renaming refused, where the renamings across folders are or the path has a
      // file made meanwhile; an old file that differs from the copy at the first read.
      const Strings reports = take_reports();
      EXPECT_TRUE(std::ranges::all_of(reports, [](const std::string& report) {
        return report == REFUSED_RENAMING || report == "VORPA04 99 59" ||
               report == "VORPA04 99 25" || report == "VORPA04 9 80";
      })) << testing::PrintToString(reports);
      EXPECT_EQ(common_area.error_flag, "0");
      if (paused_at == 0) {
        EXPECT_EQ(calls, c.points);
        EXPECT_TRUE(every_check_at_the_path_alone());
        continue;
      }
      Strings expected = stored;
      if (answered == BTR_STATUS_SUCCESS) {
        expected.insert(expected.begin(), std::string{text_of(sorts_first)});
        expected.emplace_back(text_of(sorts_last));
      } else {
        EXPECT_EQ(answered, BTR_STATUS_MODE_CLASH);
      }
      EXPECT_EQ(records_on_file(), expected);
      EXPECT_EQ(files_in(FOLDER), Strings{"ANULADOS.DAT"});
    }
  }
}

// Another station's update or delete of a check, at any call of the rebuild from its hold on the
// old file to its end: refused and told so while the old file is held, otherwise kept. The check is
// then as that station was told, at the path alone.
TEST_F(RebuildAtItsPath, AnotherStationsUpdateOrDeleteAtAnyPointIsKeptOrRefused) {
  struct Case {
    bool renamings_refused;
    int points;  ///< calls after the old file's first hold
  };
  // From the hold to the old file's close, as in the copy (twelve calls); then the calls that
  // follow it, as where a check is voided after the copy.
  for (const Operation write : {BTR_UPDATE, BTR_DELETE}) {
    for (const Case& c : {Case{false, 12 + 17}, Case{true, 12 + 52}}) {
      SCOPED_TRACE(testing::Message() << (c.renamings_refused ? "renamings refused" : "renamed")
                                      << ", operation " << write);
      int paused_at = 1;
      for (;; ++paused_at) {
        SCOPED_TRACE(testing::Message() << "paused at " << paused_at);
        for (const std::string_view folder : {FOLDER, std::string_view{"."}}) {
          for (const std::string& name : files_in(folder))
            std::filesystem::remove(path_of(folder) / name);
        }
        store_checks();
        int calls = 0;
        bool counting = false;
        std::optional<Status> answered;
        const auto pause_point = [&] {
          if (!counting || ++calls != paused_at) return;
          answered = static_cast<Status>(as_other_station([&] {
            common_area.station_number = "00000008";
            FileModule<VoidedCheckFile> module{common_area, OPEN_MODE_NORMAL};
            VoidedCheckRecord check;
            check.check_number = "1";
            const Status found = module.get_equal(check);
            if (found != BTR_STATUS_SUCCESS) return static_cast<int>(found);
            check.void_reason = "ANULADO DE NUEVO";
            return static_cast<int>(module.request(write, check, 0));
          }));
        };
        {
          RecordManagerFaults faults{[&](const RecordManagerCall& call) {
            pause_point();
            if (call.operation == BTR_OPEN && call.file == PATH &&
                call.key_number == OPEN_MODE_EXCLUSIVE) {
              counting = true;
            }
            return BTR_STATUS_SUCCESS;
          }};
          Interceptor rename{"RENAME", [&](Call& call) {
                               pause_point();
                               if (c.renamings_refused) return refuse_across_folders(call);
                               call.forward();
                             }};
          Interceptor remove{"REMOVE", [&](Call& call) {
                               pause_point();
                               call.forward();
                             }};
          rebuild();
        }
        const Strings reports = take_reports();
        EXPECT_TRUE(std::ranges::all_of(reports, [](const std::string& report) {
          return report == REFUSED_RENAMING || report == "VORPA04 99 59" ||
                 report == "VORPA04 99 25" || report == "VORPA04 6 80" || report == "VORPA04 9 80";
        })) << testing::PrintToString(reports);
        EXPECT_EQ(common_area.error_flag, "0");
        if (!answered) break;
        Strings expected = stored;
        if (*answered == BTR_STATUS_SUCCESS) {
          VoidedCheckRecord changed;
          changed.check_number = "1";
          changed.void_reason = "ANULADO DE NUEVO";
          if (write == BTR_UPDATE) expected[1] = text_of(changed);
          if (write == BTR_DELETE) expected.erase(expected.begin() + 1);
        } else {
          // Refused while the old file is held; not found in the file that the station's module
          // makes at the path while the old file is aside, which then takes the old file in.
          EXPECT_TRUE(*answered == BTR_STATUS_MODE_CLASH || *answered == BTR_STATUS_KEY_NOT_FOUND)
              << *answered;
        }
        EXPECT_EQ(records_on_file(), expected);
        EXPECT_EQ(files_in(FOLDER), Strings{"ANULADOS.DAT"});
        EXPECT_EQ(files_in("."), Strings{});
      }
      EXPECT_EQ(paused_at - 1, c.points);
    }
  }
}

// A station that opens the old file between the copy's end and the old file's step aside, on a
// suite whose renaming and removal act on a file that another station has open, keeps it open
// aside: its module then writes there. The comparison holds the old file aside to itself, so such
// a station keeps the copy from the path, and its check stays in the old file.
TEST_F(RebuildAtItsPath, AStationThatHasTheOldFileOpenAsideKeepsItsCheck) {
  static constexpr std::string_view SIGNALS = R"(D:\SENALES)";
  make_folder(SIGNALS);
  const auto signal = [](std::string_view name) {
    std::ofstream{path_of(std::string{SIGNALS} + "\\" + std::string{name})}.close();
  };
  const auto wait_for = [](std::string_view name) {
    for (int tries = 0; tries < 1000; ++tries) {
      if (exists(std::string{SIGNALS} + "\\" + std::string{name})) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return false;
  };
  const auto name_in = [](const Call& call, std::size_t argument) {
    return path_of(without_trailing_blanks(call.text(argument)));
  };
  VoidedCheckRecord voided;
  voided.check_number = "5";
  std::function<int()> other_station;
  const auto open_at_other_station = [&] {
    other_station = start_other_station([&] {
      common_area.station_number = "00000008";
      FileModule<VoidedCheckFile> module{common_area, OPEN_MODE_NORMAL};
      VoidedCheckRecord first = blank<VoidedCheckRecord>();
      if (module.get_greater_or_equal(first) != BTR_STATUS_SUCCESS) return 255;
      signal("open");
      if (!wait_for("insert")) return 254;
      VoidedCheckRecord record = voided;
      return static_cast<int>(module.insert(record));
    });
    EXPECT_TRUE(wait_for("open"));
  };
  {
    // The first renaming is the old file's step aside, once the copy is closed.
    const Interceptor rename{"RENAME", [&](Call& call) {
                               if (!other_station) open_at_other_station();
                               std::error_code error;
                               if (!std::filesystem::exists(name_in(call, 1))) {
                                 std::filesystem::rename(name_in(call, 0), name_in(call, 1), error);
                               }
                               const bool moved =
                                   !error && !std::filesystem::exists(name_in(call, 0));
                               call.at<CallResult>(2) = moved ? "00" : "85";
                             }};
    const Interceptor remove{"REMOVE", [&](Call& call) {
                               call.at<CallResult>(1) =
                                   std::filesystem::remove(name_in(call, 0)) ? "00" : "12";
                             }};
    rebuild();
  }
  ASSERT_TRUE(other_station);
  signal("insert");
  EXPECT_EQ(other_station(), BTR_STATUS_SUCCESS);
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 0 88"));
  stored.emplace_back(text_of(voided));
  EXPECT_TRUE(every_check_at_the_path_alone());
}

// An old file left aside that cannot come back under the empty path is named, and nothing is
// rebuilt until it is back.
TEST_F(RebuildAtItsPath, AnOldFileLeftAsideComesBackBeforeAnything) {
  std::filesystem::rename(path_of(PATH), path_of(ASIDE));
  {
    const Interceptor rename{"RENAME", refuse};
    rebuild();
  }
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_EQ(common_area.message_text.trimmed(),
            "El archivo de cheques anulados no se pudo reponer. Sus registros quedan en: " +
                std::string{ASIDE});
  EXPECT_EQ(files_in(FOLDER), Strings{"ANULADOS.DAT.00000007.old"});

  common_area.error_flag = "0";
  rebuild();
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_TRUE(every_check_at_the_path_alone());
}

// A rebuild cut short while the old file is aside, the path empty, leaves every record in its copy
// too. A check voided meanwhile makes a new file at the path; the next rebuild puts the old file's
// records into it, beside that check, and then rebuilds it.
TEST_F(RebuildAtItsPath, ACheckVoidedWhileTheOldFileIsAsideKeepsItsPlaceBesideTheOldRecords) {
  struct Case {
    bool renamings_refused;
    int killed_at_renaming;  ///< the one that would give the path its new file
    Strings left;            ///< beside the path, and in the current directory
  };
  for (const Case& c :
       {Case{false, 2, {"ANULADOS.DAT.00000007.old", "00000007"}},
        Case{true, 5, {"ANULADOS.DAT.00000007.new", "ANULADOS.DAT.00000007.old", "00000007"}}}) {
    SCOPED_TRACE(c.renamings_refused ? "renamings refused" : "renamed");
    {
      std::optional<Interceptor> refusal;
      if (c.renamings_refused) refusal.emplace("RENAME", refuse_across_folders);
      ASSERT_TRUE(
          killed_at_call({"RENAME"}, c.killed_at_renaming, [&] { VORPA04R(&common_area); }));
    }
    Strings left = files_in(FOLDER);
    std::ranges::move(files_in("."), std::back_inserter(left));
    EXPECT_EQ(left, c.left);

    VoidedCheckRecord voided;
    voided.check_number = "5";
    store<VoidedCheckFile>({voided});
    {
      std::optional<Interceptor> refusal;
      if (c.renamings_refused) refusal.emplace("RENAME", refuse_across_folders);
      rebuild();
    }
    const Strings reports = take_reports();
    EXPECT_TRUE(std::ranges::all_of(reports, [](const auto& r) { return r == REFUSED_RENAMING; }))
        << testing::PrintToString(reports);
    EXPECT_EQ(common_area.error_flag, "0");
    Strings expected = stored;
    expected.emplace_back(text_of(voided));
    EXPECT_EQ(records_on_file(), expected);
    EXPECT_EQ(files_in(FOLDER), Strings{"ANULADOS.DAT"});
    EXPECT_EQ(files_in("."), Strings{});

    std::filesystem::remove(path_of(PATH));
    store_checks();
  }
}

// A rebuild file that an earlier rebuild left without a file at the path holds the only copy of
// the records: the next rebuild puts it in place first, renamed or copied back.
TEST_F(RebuildAtItsPath, TakesTheRecordsFromARebuildFileLeftWithoutTheFile) {
  for (const bool renamings_refused : {false, true}) {
    SCOPED_TRACE(renamings_refused ? "renamings refused" : "renamed");
    leave_the_records_in_the_rebuild_file_alone();
    {
      std::optional<Interceptor> refusal;
      if (renamings_refused) refusal.emplace("RENAME", refuse_across_folders);
      rebuild();
    }
    if (renamings_refused) {
      EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING, REFUSED_RENAMING));
    }
    EXPECT_EQ(common_area.error_flag, "0");
    EXPECT_TRUE(every_check_at_the_path_alone());
  }

  // Where the rebuild file cannot take the path, the message names it.
  leave_the_records_in_the_rebuild_file_alone();
  const std::string only_copy = read_file(REBUILD_FILE);
  {
    const Interceptor rename{"RENAME", refuse};
    rebuild({std::string{REBUILD_FILE}});
  }
  EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING, REFUSED_RENAMING));
  const std::string named =
      "El archivo de cheques anulados no se pudo reponer. Sus registros quedan en: 00000007";
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_EQ(common_area.message_text.trimmed(), named);
  EXPECT_EQ(files_in(FOLDER), Strings{});
  EXPECT_EQ(read_file(REBUILD_FILE), only_copy);

  // Nor is it touched once a file has been made anew at the path without its records.
  common_area.error_flag = "0";
  common_area.message_text = "";
  store<VoidedCheckFile>({{}});
  const std::string made_anew = read_file(PATH);
  rebuild({std::string{REBUILD_FILE}});
  EXPECT_EQ(common_area.error_flag, "1");
  EXPECT_EQ(common_area.message_text.trimmed(), named);
  EXPECT_EQ(read_file(REBUILD_FILE), only_copy);
  EXPECT_EQ(read_file(PATH), made_anew);
}

// Killed at any point and run again, the rebuild leaves every check at the path, and nothing
// beside it.
TEST_F(RebuildAtItsPath, KilledAtAnyPointAndRunAgainLeavesEveryCheckAtThePath) {
  walk_every_kill_point({false});
}

TEST_F(RebuildAtItsPath, KilledAtAnyPointWithTheRenamingsRefusedAndRunAgainLeavesEveryCheck) {
  walk_every_kill_point({true});
}

// Killed at any point while it takes an old file aside into a file made at the path meanwhile, and
// run again, the rebuild leaves every check, old and new, at the path alone.
TEST_F(RebuildAtItsPath, KilledWhileTakingInAnOldFileAsideAndRunAgainLeavesEveryCheck) {
  VoidedCheckRecord voided;
  voided.check_number = "5";
  stored.emplace_back(text_of(voided));
  const auto voided_while_aside = [&] {
    std::filesystem::copy_file(path_of(PATH), path_of(REBUILD_FILE));
    std::filesystem::rename(path_of(PATH), path_of(ASIDE));
    store<VoidedCheckFile>({voided});
  };
  // The catalogue's open and read, the copy back's removal, the open and close that find the old
  // file aside; the old file taken in (the path's open, the old file's open, its first read, for
  // each of three checks a look-up, an insert and a read, the read of its last record, the two
  // closes) and removed; the path's open again; the rebuild file left compared (its open, first
  // read, a look-up and a read for each check, the read of its last record, its close) and
  // removed; the copy of four checks; and the placement.
  constexpr int TAKING_IN = 1 + 1 + 1 + 3 * 3 + 1 + 2;
  constexpr int COMPARING_LEFTOVER = 1 + 1 + 3 * 2 + 1 + 1;
  constexpr int COPY = 2 + 1 + 1 + 4 * 2 + 1 + 2;
  constexpr int PLACEMENT = 1 + (2 + 2 * (4 + 1) + 2) + 1 + 1 + 1;
  EXPECT_EQ(walk_kill_points(voided_while_aside, false),
            2 + 1 + 2 + TAKING_IN + 1 + 1 + COMPARING_LEFTOVER + 1 + COPY + PLACEMENT);
}

// Killed at any point, then another station voids a check through its module (into the file at
// the path or, where the path has none, into one that the module makes there), then run again:
// every check, the old ones and the new, is at the path alone.
TEST_F(RebuildAtItsPath, KilledThenACheckVoidedByAnotherStationThenRunAgainLosesNone) {
  VoidedCheckRecord voided;
  voided.check_number = "5";
  stored.emplace_back(text_of(voided));
  const auto void_a_check = [&] {
    const int status = as_other_station([&] {
      common_area.station_number = "00000008";
      FileModule<VoidedCheckFile> module{common_area, OPEN_MODE_NORMAL};
      VoidedCheckRecord record = voided;
      const Status inserted = module.insert(record);
      module.close();
      return static_cast<int>(inserted);
    });
    ASSERT_EQ(status, BTR_STATUS_SUCCESS);
  };
  walk_every_kill_point({false, true}, void_a_check);
}

// The file utilities take names of 44 characters. Where the path leaves no room for the station's
// number and the suffix after it, the old file waits aside, and a copy back is made, under the
// station's number in the path's folder; where even that does not fit, nothing is rebuilt.
TEST_F(RebuildAtItsPath, ALongPathGetsNamesBesideItThatTheUtilitiesTakeWhole) {
  constexpr std::string_view LONG_PATH = R"(D:\CHEQUES\ANULADOS_DE_LA_COOPERATIVA.DAT)";
  std::filesystem::remove(path_of(PATH));
  catalogue("VORPA04", LONG_PATH, 219);
  store_checks();
  stored = records_on_file();
  std::size_t longest = 0;
  const auto measure = [&](Call& call) {
    for (std::size_t i = 0; i + 1 < call.arguments.size(); ++i) {
      longest = std::max(longest, without_trailing_blanks(call.text(i)).size());
    }
  };
  const Interceptor exist{"EXIST", [&](Call& call) { measure(call), call.forward(); }};
  const Interceptor remove{"REMOVE", [&](Call& call) { measure(call), call.forward(); }};
  const Interceptor rename{"RENAME", [&](Call& call) {
                             measure(call);
                             refuse_across_folders(call);
                           }};
  const Strings at_the_path_alone{"ANULADOS_DE_LA_COOPERATIVA.DAT"};
  // The copy back, and a rebuild killed as the copy back would take the path, the old file aside.
  rebuild();
  EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING));
  ASSERT_TRUE(killed_at_call({"RENAME"}, 5, [&] { VORPA04R(&common_area); }));
  EXPECT_EQ(files_in(FOLDER), (Strings{"00000007.new", "00000007.old"}));
  rebuild();
  EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING));
  EXPECT_EQ(common_area.error_flag, "0");
  EXPECT_EQ(files_in(FOLDER), at_the_path_alone);
  EXPECT_EQ(records_on_file(), stored);
  EXPECT_LE(longest, FilePath::WIDTH);

  // Even the folder is too long: the file stays as it is.
  const std::string folder = std::string{FOLDER} + R"(\ANULADOS_DE_LA_COOPERATIVA)";
  make_folder(folder);
  catalogue("VORPA04", folder + R"(\A.DAT)", 219);
  store_checks();
  const std::string before = read_file(folder + R"(\A.DAT)");
  rebuild();
  EXPECT_THAT(take_reports(), ElementsAre("VORPA04 0 11"));
  EXPECT_EQ(read_file(folder + R"(\A.DAT)"), before);
  EXPECT_EQ(files_in(folder), Strings{"A.DAT"});
}

// A suite may answer any code but "00" for a file that is not there: the rebuild takes a file for
// missing only on the record manager's word, and never names one that is not there.
TEST_F(RebuildAtItsPath, ASuiteThatAnswersAnotherCodeForAMissingFileLosesNothing) {
  for (const std::string_view code : {"35", "01", "99"}) {
    SCOPED_TRACE(code);
    const MissingFilesAnswered answered{code};
    rebuild();
    EXPECT_TRUE(every_check_at_the_path_alone());
    {
      const Interceptor rename{"RENAME", refuse_across_folders};
      rebuild();
    }
    EXPECT_THAT(take_reports(), ElementsAre(REFUSED_RENAMING));
    EXPECT_TRUE(every_check_at_the_path_alone());
    leave_the_records_in_the_rebuild_file_alone();
    rebuild();
    EXPECT_TRUE(every_check_at_the_path_alone());
    EXPECT_EQ(common_area.error_flag, "0");
  }
  // The walks with the renamings refused meet every decision that rests on a file's presence.
  const MissingFilesAnswered answered{"35"};
  walk_every_kill_point({true});
}

}  // namespace
}  // namespace treasury::test
