// Reads the month's record of the day register and marks the day in it.
#include "programa/posting/day_register.h"

#include "platform/clock.h"
#include "platform/file_module.h"
#include "platform/suite.h"
#include "records/day_register_record.h"

namespace treasury {
namespace {

/// The posting stands all the same, but whoever looks after the suite has to learn that the day
/// went unmarked.
void report_day_unmarked(CommonArea& common_area, Operation operation, Status status) {
  report_error_and_cancel(common_area, DayRegisterFile::MODULE, operation, status);
}

}  // namespace

void record_day_register(CommonArea& common_area, NoticeWriter& notices) {
  constexpr std::string_view MARK = "X";
  const Date date = common_area.process_date;
  auto month = blank<DayRegisterRecord>();
  const auto day = static_cast<std::size_t>(date.day().value());
  if (!date.day().is_numeric() || day < 1 || day > sizeof month.days) return;

  month.company_code = common_area.company_code;
  month.year_and_month = date.year_and_month();
  month.program_name = DAY_REGISTER_PROGRAM;
  FileModule<DayRegisterFile> day_register{common_area, OPEN_MODE_NORMAL};
  const Status read = day_register.get_equal(month);
  const bool is_new = read == BTR_STATUS_KEY_NOT_FOUND || read == BTR_STATUS_FILE_NOT_OPEN;
  if (!is_new && read != BTR_STATUS_SUCCESS) {
    report_day_unmarked(common_area, BTR_GET_EQUAL, read);
    return;
  }
  if (!is_new && month.days.part(day, 1) == MARK) return;

  if (is_new) month.days = "";
  month.days.put(day, MARK);
  month.stamp = change_stamp<ChangeStampB>(common_area, date, now().time);
  const Status write = is_new ? day_register.insert(month) : day_register.update(month);
  if (write != BTR_STATUS_SUCCESS) {
    report_day_unmarked(common_area, is_new ? BTR_INSERT : BTR_UPDATE, write);
    return;
  }
  notices.write_integration_notice(common_area, DayRegisterFile::MODULE,
                                   is_new ? NOTICE_INSERTED : NOTICE_UPDATED, text_of(month));
}

}  // namespace treasury
