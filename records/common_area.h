// The block that the host owns, fills and passes first to nearly every program.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/date.h"
#include "records/fields.h"
#include "records/file_access_call.h"
#include "records/record_manager_codes.h"

namespace treasury {

inline constexpr std::string_view ERROR_FLAG_CLEAR = "0";
inline constexpr std::string_view ERROR_FLAG_SET = "1";

/// The currency code that stands for the national currency.
inline constexpr std::string_view NATIONAL_CURRENCY = "000";

/// The `host_` areas, named by their offsets, belong to the host and pass through untouched.
struct CommonArea {
  Text<4> installation_code;  ///< "HOLV" selects the fixed data paths.
  Text<1> transaction_mode;   ///< "2": no transactions.
  Text<6> caller_operation;   ///< Catalogue look-up scratch; also the print-queue counter.
  Text<8> print_user_number;
  Unused<4> host_19;
  Text<1> local_copy_switch;  ///< "|": VORPA31 reads its local copy.
  Text<4> company_code;
  Unused<52> host_28;
  Digits<18> print_queue_number;
  Date process_date;
  Date period_date;
  Text<8> integration_date;  ///< Ends in the print queue code.
  Text<1> environment_code;  ///< "1" production, "2" practice.
  Unused<42> host_123;
  Digits<8> user_number;
  Unused<8> host_173;
  Digits<8> station_number;
  Unused<27> host_189;
  std::array<Text<44>, 2> company_name_lines;
  Unused<59> host_304;
  Text<15> calling_option_code;
  Text<100> option_title;
  Text<4> spool_header_code;
  Unused<116> host_482;
  Text<1> report_mode_flag;
  Text<50> integration_module_switches;  ///< Clients, savings, loans; blank is off.
  Unused<30> host_649;
  Text<80> integration_setting_text;
  Unused<240> host_759;
  Text<80> print_queue_path;
  Unused<80> host_1079;
  Text<80> action_text;
  Unused<99> host_1239;
  Text<1> data_drive;
  Unused<1> host_1339;
  Digits<4> active_print_setting;  ///< Chosen when a spool job is opened.
  Digits<4> lines_per_page;        ///< Chosen when a spool job is opened.
  Digits<4> normal_print_setting;
  Digits<4> normal_lines_per_page;
  Digits<4> compressed_print_setting;
  Digits<4> compressed_lines_per_page;
  Digits<4> printer_width;
  Text<2> report_class_code;
  Unused<522> host_1370;
  Text<4> office_filter;  ///< "0000": all offices.
  Unused<2> host_1896;
  Text<35> current_program_id;
  Unused<37> host_1933;
  Text<3> national_currency_code;
  Unused<1> host_1973;
  Text<20> national_currency_name;
  Unused<65> host_1994;
  Binary16 btrieve_call_word;
  Text<15> btrieve_call_text;
  Text<1> integration_switch;
  Unused<4> host_2077;
  Text<2> print_option_code;
  Unused<21> host_2083;
  Text<9> message_number;  ///< Eight digits and a kind, for the message program.
  Unused<9> host_2113;
  Text<1> error_flag;  ///< ERROR_FLAG_CLEAR or ERROR_FLAG_SET.
  Text<44> integration_file_path;
  SignedBinary16 integration_key_number;
  Binary16 integration_data_length;
  PositionBlock integration_position_block;  ///< Keeps the file open from program to program.
  Text<28> line_notice_text;
  Unused<1> host_2327;
  Text<200> message_text;  ///< Says why error_flag was set.
  Unused<269> host_2528;
  Binary16 toupper_length;
  Binary<std::uint8_t> toupper_result;
  Unused<81> host_2800;
  Text<1> catalogue_error_flag;  ///< "S" while a failed catalogue read is reported.
  Unused<90> host_2882;
  Digits<4> lock_retry_limit;
  Unused<246090> host_2976;
  Text<1> text_copy_switch;  ///< "N": reports write no text copy.
  Unused<135> host_249067;
  OwnerName local_copy_owner_name;
  Unused<18> host_249211;
  OwnerName btrieve_owner_name;
  Unused<1221> host_249238;
  Text<18> log_identity;
  Text<1> alternate_creator_switch;  ///< "S": the suite may create files in VORPR01's place.
  OperationCode saved_operation;
  KeyNumber saved_key_number;
  OpenModeCode saved_open_mode;
  Text<52> exchange_text;  ///< The selected printer; lent to GUMBR01 for its call.

  Text<2> print_queue_code() const { return integration_date.part(7); }

  /// The data drive, or C where the host names none.
  Text<1> drive_or_default() const { return data_drive.is_blank() ? "C" : data_drive; }

  bool is_practice() const { return environment_code == "2"; }
  bool uses_transactions() const { return transaction_mode != "2"; }
};

static_assert(offsetof(CommonArea, installation_code) == 0);
static_assert(offsetof(CommonArea, transaction_mode) == 4);
static_assert(offsetof(CommonArea, caller_operation) == 5);
static_assert(offsetof(CommonArea, print_user_number) == 11);
static_assert(offsetof(CommonArea, local_copy_switch) == 23);
static_assert(offsetof(CommonArea, company_code) == 24);
static_assert(offsetof(CommonArea, print_queue_number) == 80);
static_assert(offsetof(CommonArea, process_date) == 98);
static_assert(offsetof(CommonArea, period_date) == 106);
static_assert(offsetof(CommonArea, integration_date) == 114);
static_assert(offsetof(CommonArea, environment_code) == 122);
static_assert(offsetof(CommonArea, user_number) == 165);
static_assert(offsetof(CommonArea, station_number) == 181);
static_assert(offsetof(CommonArea, company_name_lines) == 216);
static_assert(offsetof(CommonArea, calling_option_code) == 363);
static_assert(offsetof(CommonArea, option_title) == 378);
static_assert(offsetof(CommonArea, spool_header_code) == 478);
static_assert(offsetof(CommonArea, report_mode_flag) == 598);
static_assert(offsetof(CommonArea, integration_module_switches) == 599);
static_assert(offsetof(CommonArea, integration_setting_text) == 679);
static_assert(offsetof(CommonArea, print_queue_path) == 999);
static_assert(offsetof(CommonArea, action_text) == 1159);
static_assert(offsetof(CommonArea, data_drive) == 1338);
static_assert(offsetof(CommonArea, active_print_setting) == 1340);
static_assert(offsetof(CommonArea, lines_per_page) == 1344);
static_assert(offsetof(CommonArea, normal_print_setting) == 1348);
static_assert(offsetof(CommonArea, normal_lines_per_page) == 1352);
static_assert(offsetof(CommonArea, compressed_print_setting) == 1356);
static_assert(offsetof(CommonArea, compressed_lines_per_page) == 1360);
static_assert(offsetof(CommonArea, printer_width) == 1364);
static_assert(offsetof(CommonArea, report_class_code) == 1368);
static_assert(offsetof(CommonArea, office_filter) == 1892);
static_assert(offsetof(CommonArea, current_program_id) == 1898);
static_assert(offsetof(CommonArea, national_currency_code) == 1970);
static_assert(offsetof(CommonArea, national_currency_name) == 1974);
static_assert(offsetof(CommonArea, btrieve_call_word) == 2059);
static_assert(offsetof(CommonArea, btrieve_call_text) == 2061);
static_assert(offsetof(CommonArea, integration_switch) == 2076);
static_assert(offsetof(CommonArea, print_option_code) == 2081);
static_assert(offsetof(CommonArea, message_number) == 2104);
static_assert(offsetof(CommonArea, error_flag) == 2122);
static_assert(offsetof(CommonArea, integration_file_path) == 2123);
static_assert(offsetof(CommonArea, integration_key_number) == 2167);
static_assert(offsetof(CommonArea, integration_data_length) == 2169);
static_assert(offsetof(CommonArea, integration_position_block) == 2171);
static_assert(offsetof(CommonArea, line_notice_text) == 2299);
static_assert(offsetof(CommonArea, message_text) == 2328);
static_assert(offsetof(CommonArea, toupper_length) == 2797);
static_assert(offsetof(CommonArea, toupper_result) == 2799);
static_assert(offsetof(CommonArea, catalogue_error_flag) == 2881);
static_assert(offsetof(CommonArea, lock_retry_limit) == 2972);
static_assert(offsetof(CommonArea, text_copy_switch) == 249066);
static_assert(offsetof(CommonArea, local_copy_owner_name) == 249202);
static_assert(offsetof(CommonArea, btrieve_owner_name) == 249229);
static_assert(offsetof(CommonArea, log_identity) == 250459);
static_assert(offsetof(CommonArea, alternate_creator_switch) == 250477);
static_assert(offsetof(CommonArea, saved_operation) == 250478);
static_assert(offsetof(CommonArea, saved_key_number) == 250483);
static_assert(offsetof(CommonArea, saved_open_mode) == 250487);
static_assert(offsetof(CommonArea, exchange_text) == 250490);
static_assert(sizeof(CommonArea) == 250542);

}  // namespace treasury
