// Calls a file-access module by name with plain bytes, as a host in any language would.
#pragma once

#include <string>
#include <vector>

#include "platform/call.h"
#include "records/common_area.h"

namespace treasury::test {

class RawModule {
 public:
  struct Buffer {
    int key_number;  ///< Negative for a buffer that serves no key.
    std::size_t width;
  };

  RawModule(CommonArea& common_area, std::string name, std::size_t record_length,
            const std::vector<Buffer>& buffers = {})
      : record(record_length, ' '), common_area_(common_area), name_(std::move(name)) {
    for (const Buffer& buffer : buffers) key_buffers.emplace_back(buffer.width, ' ');
  }

  /// Returns the status, which goes in as "unset  ".
  std::string call(int operation_number, int key = 0, std::string_view mode = "000") {
    return call(OperationCode{operation_number}, key, mode);
  }

  /// With the five characters of the code as they stand, " 0006" as much as "00006".
  std::string call(const OperationCode& operation_code, int key = 0,
                   std::string_view mode = "000") {
    operation = operation_code;
    key_number = key;
    open_mode = mode;
    StatusCode status = "unset";
    std::vector<rt_argument> arguments{argument(common_area_), argument(operation),
                                       argument(record)};
    for (std::string& buffer : key_buffers) arguments.push_back(argument(buffer));
    arguments.insert(arguments.end(),
                     {argument(status), argument(key_number), argument(open_mode)});
    return_code = rt_call(name_.c_str(), static_cast<int>(arguments.size()), arguments.data());
    return std::string{status.trimmed()};
  }

  /// Makes the record `text`, padded with blanks.
  RawModule& with(std::string_view text) {
    const std::size_t length = record.size();
    record = text;
    record.resize(length, ' ');
    return *this;
  }

  std::string_view trimmed_record() const { return without_trailing_blanks(record); }

  std::string record;
  std::vector<std::string> key_buffers;
  OperationCode operation;
  KeyNumber key_number;
  OpenModeCode open_mode;
  std::int32_t return_code = 0;

 private:
  CommonArea& common_area_;
  std::string name_;
};

}  // namespace treasury::test
