// Which notices a change gets, and how one goes into the integration file.
#include "COPYS/integration/notice_writer.h"

#include <array>

#include "platform/clock.h"
#include "platform/record_manager.h"
#include "platform/suite.h"

namespace treasury {
namespace {

// Fills one notice from the caller's change and inserts it through up to two channels, the general
// one first and then the module one. A channel opens the file when it has to, and the insert
// raises the sequence until it meets a free key. Both channels work on the same notice and on the
// same position block in the common area, so the second starts from what the first left in the
// notice.
constexpr std::string_view ALL_NOTICES = "1";
constexpr std::string_view NO_NOTICES = "2";
constexpr std::string_view MODULE_NOTICES_ON = "SI GRABA INTEGRA5";
constexpr std::string_view LAST_SEQUENCE = "99999";

/// Clients, savings and loans, in the order of their switches.
constexpr std::array<std::string_view, 3> MODULE_PREFIXES{"ZAFE", "BEXU", "WIMO"};

// The place of the prefix in the list picks the switch: a table that starts with "BEXU" has index
// 1 and reads the second character, where a blank means no. A table with none of the prefixes gets
// no module notice.
bool wants_module_notice(const CommonArea& common_area, const Text<10>& table_name) {
  if (common_area.integration_switch == NO_NOTICES) return false;
  if (common_area.integration_setting_text != MODULE_NOTICES_ON) return false;
  for (std::size_t module = 0; module < MODULE_PREFIXES.size(); ++module) {
    if (table_name.view().starts_with(MODULE_PREFIXES[module])) {
      return common_area.integration_module_switches.view()[module] != ' ';
    }
  }
  return false;
}

void stamp(IntegrationNoticeRecord& notice) {
  for (Text<10>* name : {&notice.notice_table_name, &notice.notice_program_name}) {
    CBL_TOUPPER(bytes_of(*name).data(), sizeof *name);
  }
  const Timestamp moment = now();
  notice.notice_date = moment.date;
  notice.notice_time = moment.time;
  notice.notice_sequence = 0;
}

Status send(CommonArea& common_area, Operation operation, IntegrationNoticeRecord& notice,
            std::span<char> key) {
  common_area.integration_key_number = 0;
  return call_record_manager(common_area, operation, common_area.integration_position_block,
                             bytes_of(notice), common_area.integration_data_length, key,
                             common_area.integration_key_number);
}

/// Counts the sequence on past the keys that are taken.
Status insert(CommonArea& common_area, IntegrationNoticeRecord& notice) {
  notice.notice_log_identity = common_area.log_identity;
  notice.notice_user_number = common_area.user_number.value();
  notice.notice_station_number = common_area.station_number.value();
  const std::span<char> key = bytes_of(notice).first(IntegrationNoticeRecord::KEY_LENGTH);
  for (;; ++notice.notice_sequence) {
    const Status status = send(common_area, BTR_INSERT, notice, key);
    // With sequences 0 and 1 taken, the third insert succeeds with 2. At 99999 the duplicate
    // status goes back to the caller, as the loop would otherwise have no end.
    if (status != BTR_STATUS_DUPLICATE_KEY || notice.notice_sequence == LAST_SEQUENCE) {
      return status;
    }
  }
}

}  // namespace

void NoticeWriter::write_integration_notice(CommonArea& common_area, std::string_view table_name,
                                            std::string_view operation,
                                            std::string_view record_image) {
  IntegrationNoticeRecord notice;
  notice.notice_table_name = table_name;
  notice.notice_date = common_area.process_date;
  notice.notice_time = now().time;
  notice.notice_operation = operation;
  notice.notice_program_name = program_name_;
  notice.notice_record_image = record_image;

  if (common_area.integration_switch == ALL_NOTICES) general_.write(common_area, notice);
  if (wants_module_notice(common_area, notice.notice_table_name)) {
    // The module channel does not stamp, so the sequence that the general insert counted up is set
    // back here.
    notice.notice_sequence = 0;
    module_.write(common_area, notice);
  }
}

void NoticeWriter::Channel::write(CommonArea& common_area, IntegrationNoticeRecord& notice) {
  // The length is the host's, and the record manager would read that many bytes.
  if (common_area.integration_data_length.value() > sizeof notice) {
    report_error_and_cancel(common_area, label, BTR_INSERT, BTR_STATUS_WRONG_DATA_LENGTH);
    return;
  }
  Status status;
  // An insert that finds the file not open clears the remembered flag, and the next round opens
  // the file and inserts again. Any other failure leaves the flag set, ends the loop and is
  // reported once.
  do {
    if (stamps_notices) stamp(notice);
    if (!is_open && !open(common_area, notice)) return;
    status = insert(common_area, notice);
    is_open = status != BTR_STATUS_FILE_NOT_OPEN;
  } while (!is_open);
  if (status != BTR_STATUS_SUCCESS) report_error_and_cancel(common_area, label, BTR_INSERT, status);
}

bool NoticeWriter::Channel::open(CommonArea& common_area, IntegrationNoticeRecord& notice) {
  // An open passes the file's path in the key buffer, where an insert passes the notice's key.
  const Status status =
      send(common_area, BTR_OPEN, notice, bytes_of(common_area.integration_file_path));
  is_open = status == BTR_STATUS_SUCCESS;
  if (!is_open) report_error_and_cancel(common_area, label, BTR_OPEN, status);
  return is_open;
}

}  // namespace treasury
