// Switches integration notices on, and reads them back.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/record_manager.h"
#include "records/integration_notice_record.h"
#include "standin/suite/suite.h"

namespace treasury::test {

inline constexpr std::string_view INTEGRATION_FILE = R"(D:\KELD\INTEGRA\INTEGRA1.DAT)";

/// Creates the integration file and asks for a notice of every change.
inline void switch_notices_on(CommonArea& common_area) {
  common_area.integration_switch = "1";
  common_area.integration_file_path = INTEGRATION_FILE;
  common_area.integration_data_length = sizeof(IntegrationNoticeRecord);
  if (suite_create_integration_file(&common_area) != BTR_STATUS_SUCCESS) {
    throw std::runtime_error{"cannot create the integration file"};
  }
}

/// The records of a file that has no module, in the order of its key.
template <Stored Record>
std::vector<Record> records_at(CommonArea& common_area, std::string path) {
  KeyedFile file;
  const std::span<char> owner = bytes_of(common_area.btrieve_owner_name);
  if (file.open(common_area, path, OPEN_MODE_READ_ONLY, owner, sizeof(Record)) != 0) {
    throw std::runtime_error{"cannot open " + path};
  }
  std::vector<Record> records;
  Record record;
  for (Operation read = BTR_GET_FIRST; file.request(common_area, read, record) == 0;
       read = BTR_GET_NEXT) {
    records.push_back(record);
  }
  file.close(common_area, path, owner);
  return records;
}

/// The notices by table, date, time, operation, sequence and program. While the clock stands,
/// those of one table and operation come in the order in which they were written.
inline std::vector<IntegrationNoticeRecord> notices(CommonArea& common_area) {
  return records_at<IntegrationNoticeRecord>(common_area, std::string{INTEGRATION_FILE});
}

/// What a notice announces: "VORPA03 01 VORPT10A".
inline std::string heading_of(const IntegrationNoticeRecord& notice) {
  return std::string{notice.notice_table_name.trimmed()} + ' ' +
         std::string{notice.notice_operation} + ' ' +
         std::string{notice.notice_program_name.trimmed()};
}

}  // namespace treasury::test
