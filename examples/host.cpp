// The host's set-up and its account of the day.
#include "host.h"

#include <suite.h>

#include <iomanip>
#include <iostream>

#include "records/integration_notice_record.h"

namespace treasury::example {

Host::Host(std::filesystem::path folder) : folder_(std::move(folder)) {
  rt_map_drive('D', folder_.c_str());
  rt_set_clock("2024030517300000");
  // These folders are the host's to make.
  for (const char* name : {"TEXTOS", "EXPORTAR", "TARVENDO/TEMP", "TARVENDO/SETTINGS"}) {
    std::filesystem::create_directories(path_of("KELD") / name);
  }
  // A host may put a program of its own in the place of any of the suite's.
  rt_register("GUMBR31", report_error, nullptr, this);

  CommonArea& area = common_area();
  area.company_code = "0001";
  area.company_name_lines = {
      "COOPERATIVA DE AHORRO Y CR\xC9"
      "DITO",
      "VALLE VERDE"};
  area.process_date = area.period_date = TODAY;
  area.environment_code = "1";
  area.user_number = 42;
  area.station_number = 7;
  area.data_drive = "D";
  area.printer_width = 132;
  area.normal_lines_per_page = 60;
  area.compressed_lines_per_page = 80;
  area.report_class_code = "15";
  area.office_filter = "0000";
  area.national_currency_code = "S/.";
  area.national_currency_name = "SOLES";
  area.error_flag = ERROR_FLAG_CLEAR;

  // The library announces its changes in a file that is the host's to create.
  area.integration_switch = "1";
  area.integration_file_path = R"(D:\KELD\INTEGRA\INTEGRA1.DAT)";
  area.integration_data_length = sizeof(IntegrationNoticeRecord);
  expect(suite_create_integration_file(&area) == 0, "the integration file's creation");
}

void Host::done(std::string_view program, std::string_view what) {
  CommonArea& area = common_area();
  if (area.error_flag == ERROR_FLAG_CLEAR) {
    std::cout << std::left << std::setw(10) << program << what << '\n';
  } else {
    expect(false, std::string{program} + ": " + to_utf8(area.message_text.trimmed()));
  }
  area.error_flag = ERROR_FLAG_CLEAR;
}

void Host::expect(bool holds, std::string_view what) {
  if (holds) return;
  std::cerr << "FAILED: " << what << '\n';
  ++failures_;
}

std::int32_t Host::report_error(void* self, std::int32_t /*count*/, const rt_argument* arguments) {
  const auto& label = *static_cast<const Label*>(arguments[1].data);
  const auto& operation = *static_cast<const Binary16*>(arguments[2].data);
  const auto& status = *static_cast<const Binary16*>(arguments[3].data);
  static_cast<Host*>(self)->expect(false, std::string{label.trimmed()} + ", operation " +
                                              std::to_string(operation.value()) + ", status " +
                                              std::to_string(status.value()));
  return 0;
}

std::string to_utf8(std::string_view text) {
  std::string utf8;
  for (const unsigned char c : text) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {  // Spanish needs only the letters that Windows-1252 shares with Latin-1
      utf8 += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return utf8;
}

}  // namespace treasury::example
