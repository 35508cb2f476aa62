// The programs around the file catalogue: default entries, path adjustment, the journal's name.
#include <algorithm>
#include <array>

#include "records/journal_record.h"
#include "standin/suite/suite_file.h"

namespace treasury::standin {
namespace {

// Supplies file locations to programs that ask by module name. A request for a default entry runs
// from the table of known files, through path building and upper-casing, to an insert by the
// catalogue module, and the caller then receives the same values that were inserted. The path
// adjustment and the journal name are small answers of their own. The programs share the constant
// table and no changing state, so they can be called in any order.
struct KnownFile {
  std::string_view name;
  std::string_view folder;
  int record_length;
};

// The first two are the folders of the modules' fixed paths.
constexpr std::string_view ACCOUNTS = R"(\CTASCTES\)";
constexpr std::string_view PARAMETERS = R"(\PARAMETR\)";
constexpr std::string_view SPOOL = R"(\KELD\SPOOL\)";

// The search stops at the first match, so each name must appear once. The length is both stored in
// the entry and returned to the caller.
constexpr auto KNOWN_FILES = std::to_array<KnownFile>({
    {"VORPA01", PARAMETERS, 102}, {"VORPA02", ACCOUNTS, 257},   {"VORPA03", ACCOUNTS, 318},
    {"VORPA04", ACCOUNTS, 219},   {"VORPA08", ACCOUNTS, 334},   {"VORPA09", ACCOUNTS, 129},
    {"VORPA10", ACCOUNTS, 68},    {"VORPA11", ACCOUNTS, 404},   {"VORPA12", ACCOUNTS, 67},
    {"VORPA13", ACCOUNTS, 250},   {"VORPA14", ACCOUNTS, 36},    {"VORPA15", ACCOUNTS, 279},
    {"VORPA16", ACCOUNTS, 313},   {"VORPA17", ACCOUNTS, 337},   {"VORPA18", ACCOUNTS, 319},
    {"VORPA19", ACCOUNTS, 80},    {"VORPA20", ACCOUNTS, 438},   {"VORPA21", ACCOUNTS, 355},
    {"VORPA22", ACCOUNTS, 356},   {"VORPA23", ACCOUNTS, 46},    {"VORPA24", ACCOUNTS, 183},
    {"VORPA25", ACCOUNTS, 58},    {"VORPA26", ACCOUNTS, 271},   {"VORPA27", ACCOUNTS, 61},
    {"VORPA28", ACCOUNTS, 149},   {"VORPA29", PARAMETERS, 168}, {"VORPA30", ACCOUNTS, 340},
    {"VORPA31", ACCOUNTS, 134},   {"VORPA32", PARAMETERS, 199}, {"VORPA33", PARAMETERS, 456},
    {"VORPA34", PARAMETERS, 166}, {"VORPA35", PARAMETERS, 443}, {"VORPA36", PARAMETERS, 58},
    {"HIRKA01", SPOOL, 208},      {"HIRKA02", SPOOL, 318},      {"HIRKA03", SPOOL, 96},
});

/// Gives a known file its default entry and registers it. An unknown name gets nothing.
void define_entry(CommonArea& common_area, const Label& module_name, FilePath& path,
                  Binary16& record_length, Binary16& page_size, CallResult& result) {
  // The comparison is exact, letter case included: a name in lower case would count as unknown.
  const auto* known = std::ranges::find(KNOWN_FILES, module_name.trimmed(), &KnownFile::name);
  // The result is set before the early return, so an unknown name is refused while the path,
  // record length and page size keep the caller's values.
  result = known == KNOWN_FILES.end() ? RESULT_CREATE_REFUSED : RESULT_SUCCESS;
  if (known == KNOWN_FILES.end()) return;

  CatalogueRecord entry;
  entry.module_name = module_name;
  // For VORPA02 the joined text is \CTASCTES\VORPA02.DAT, which prepare_path then turns into the
  // path to store.
  entry.production_path =
      prepare_path(common_area, FilePath::joined({known->folder, known->name, ".DAT"}));
  // Upper-casing works in place, and must come before the insert and the copy to the caller so
  // that both carry the same spelling.
  CBL_TOUPPER(bytes_of(entry.production_path).data(), sizeof entry.production_path);
  entry.record_length = known->record_length;
  entry.page_size = PAGE_SIZE;
  call_by_name(CatalogueFile::MODULE, common_area, OperationCode{BTR_INSERT}, entry, StatusCode{},
               KeyNumber{}, OpenModeCode{});

  path = entry.production_path;
  record_length = known->record_length;
  page_size = PAGE_SIZE;
}

/// A practice run uses the practice path, where the entry has one.
void adjust_path(const CommonArea& common_area, const Label& /*module_name*/,
                 FilePath& production_path, const FilePath& practice_path) {
  // The production path is both input and output. It stays as it came in a normal run, and also in
  // a practice run whose practice path is blank.
  if (common_area.is_practice() && !practice_path.is_blank()) production_path = practice_path;
}

// The kind is ignored, so every request gets the same module name.
void name_journal_module(const Text<1>& /*kind*/, Label& name) {
  name = JournalWorkFile::MODULE;
}

const NativeProgram<define_entry> GUMBR01{"GUMBR01"};
const NativeProgram<adjust_path> GUMBR995{"Gumbr995"};
const NativeProgram<name_journal_module> GUMBR999{"GUMBR999"};

}  // namespace
}  // namespace treasury::standin
