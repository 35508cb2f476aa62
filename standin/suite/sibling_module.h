// The one small file-access module behind all the stand-ins for the suite's own modules.
//
// Each keeps its file at \KELD\SUITE\NAME.DAT on the data drive and has it created by the first
// request in normal mode. The file is always opened for writing, and no audit record is left.
#pragma once

#include <filesystem>
#include <vector>

#include "standin/suite/suite_file.h"

namespace treasury::standin {

struct SiblingDeclaration {
  const char* name;
  std::size_t record_length;

  /// Key n is passed in the n-th buffer; key 0 and keys beyond the buffers start the record.
  int key_buffer_count;
  std::vector<KeyDefinition> keys;

  /// The caller leaves every key's value in the record's own positions, not in a buffer.
  bool keys_come_from_record = false;

  /// The file is created in any mode, and stays out of transactions.
  bool is_system_file = false;
};

/// Every module that the stand-in suite has.
std::vector<SiblingDeclaration> sibling_declarations();

class SiblingModule {
 public:
  /// Registers the module under its name, for good.
  explicit SiblingModule(SiblingDeclaration declaration);

 private:
  static std::int32_t entry(void* self, std::int32_t count, const rt_argument* arguments);
  static std::int32_t cancel(void* self);

  void serve(std::span<const rt_argument> arguments);
  Status access(CommonArea& common_area, Operation operation, Buffer record, Buffer key,
                int key_number, bool may_create);
  Status open(CommonArea& common_area, bool may_create);
  void close(CommonArea& common_area);
  std::string key_in(Buffer record, int key_number) const;

  SiblingDeclaration declaration_;
  std::vector<std::uint32_t> widths_;
  PositionBlock position_block_;
  FilePath path_;
  std::filesystem::path drive_folder_;  ///< Where the data drive lay when the file was opened.
  bool is_open_ = false;
};

}  // namespace treasury::standin
