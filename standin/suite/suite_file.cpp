// Where the stand-in suite keeps its files, and its calls of the record manager.
#include "standin/suite/suite_file.h"

#include "standin/runtime/paths.h"

namespace treasury::standin {

// Puts the suite's file names on the data drive, makes their folders and passes each request to
// the record manager, which is reached by its program name. A path goes through prepare_path
// before create_file uses it, since create_file makes no folders itself.
char drive_of(const CommonArea& common_area) {
  return common_area.drive_or_default().view().front();
}

FilePath prepare_path(const CommonArea& common_area, std::string_view path) {
  const auto name = FilePath::joined({std::string{drive_of(common_area), ':'}, path});
  make_folders_of(name);
  return name;
}

void make_folders_of(std::string_view file_name) {
  std::error_code shows_when_the_file_is_used;
  if (const auto file = host_path(file_name)) {
    std::filesystem::create_directories(file->parent_path(), shows_when_the_file_is_used);
  }
}

Status call_record_manager(CommonArea& common_area, Operation operation, PositionBlock& block,
                           Buffer data, Buffer key, int key_number) {
  Binary<Status> status;
  // The data's length travels in a temporary, so a length that the program writes back does not
  // reach the caller.
  call_by_name("_BTRV", Binary16{operation}, status, block, data, Binary16{data.size()}, key,
               SignedBinary16{key_number}, common_area.btrieve_call_text,
               common_area.btrieve_call_word);
  return status.value();
}

Status create_file(CommonArea& common_area, Buffer path, const std::vector<KeyDefinition>& keys,
                   std::size_t record_length, CreateMode mode) {
  std::string specification = CreateSpecification{keys}.encode(record_length, PAGE_SIZE);
  PositionBlock block;
  // A create sends the specification as the data, the path in the key's place and the mode as the
  // key number.
  return call_record_manager(common_area, BTR_CREATE, block, specification, path, mode);
}

}  // namespace treasury::standin
