// Switches integration notices on, and reads them back.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "records/integration_notice_record.h"
#include "standin/suite/suite.h"
#include "tests/support/keyed_records.h"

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

/// The notices by table, date, time, operation, sequence and program. While the clock stands,
/// those of one table and operation come in the order in which they were written.
inline std::vector<IntegrationNoticeRecord> notices(CommonArea& common_area) {
  return records_at<IntegrationNoticeRecord>(common_area, INTEGRATION_FILE);
}

/// What a notice announces: "VORPA03 01 VORPT10A".
inline std::string heading_of(const IntegrationNoticeRecord& notice) {
  return std::string{notice.notice_table_name.trimmed()} + ' ' +
         std::string{notice.notice_operation} + ' ' +
         std::string{notice.notice_program_name.trimmed()};
}

}  // namespace treasury::test
