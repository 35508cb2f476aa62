// Announces changed records to the suite's integration process.
#pragma once

#include <string_view>

#include "records/common_area.h"
#include "records/integration_notice_record.h"

namespace treasury {

/// A member of the program that writes notices, for it remembers from run to run that the program
/// has opened the integration file. The file's position block lives in the common area, and nobody
/// closes it.
///
///   NoticeWriter notices_{"VORPT10A"};
///   notices_.write_integration_notice(common_area, BankMovementFile::MODULE, NOTICE_UPDATED,
///                                     text_of(movement));
class NoticeWriter {
 public:
  explicit NoticeWriter(std::string_view program_name) : program_name_(program_name) {}

  /// Writes the notices that the common area's switches ask for. A failure is reported through
  /// the error report and goes no further: the change stands.
  void write_integration_notice(CommonArea& common_area, std::string_view table_name,
                                std::string_view operation, std::string_view record_image);

 private:
  /// The general notices and the module notices go into one file, but each kind opens it for
  /// itself and reports under its own label.
  struct Channel {
    Label label;
    bool stamps_notices;
    bool is_open = false;

    void write(CommonArea& common_area, IntegrationNoticeRecord& notice);
    bool open(CommonArea& common_area, IntegrationNoticeRecord& notice);
  };

  Text<10> program_name_;
  Channel general_{.label = "INTEGRA1", .stamps_notices = true};
  Channel module_{.label = "INTEGRA5", .stamps_notices = false};
};

}  // namespace treasury
