// A keyed file as the stand-in suite's programs reach it: through the record manager, by name.
#pragma once

#include <string>
#include <string_view>

#include "records/catalogue_record.h"
#include "records/common_area.h"
#include "records/create_specification.h"
#include "standin/runtime/native_program.h"

namespace treasury::standin {

inline constexpr int PAGE_SIZE = 4096;

/// The data drive, or C where the host names none.
char drive_of(const CommonArea& common_area);

/// `path` on the data drive, with its folders made.
FilePath prepare_path(const CommonArea& common_area, std::string_view path);

/// Makes the folders that lead to a file.
void make_folders_of(std::string_view file_name);

Status call_record_manager(CommonArea& common_area, Operation operation, PositionBlock& block,
                           Buffer data, Buffer key, int key_number);

Status create_file(CommonArea& common_area, Buffer path, const std::vector<KeyDefinition>& keys,
                   std::size_t record_length, CreateMode mode = CREATE_REPLACING);

}  // namespace treasury::standin
