/* The entries of the treasury library, for C and C++ hosts.
 *
 * Every parameter is the address of a fixed-width field; the number beside it is the width in
 * bytes. Text is Windows-1252, padded with blanks and not terminated. The common area has 250542
 * bytes. An entry returns the return code of the last program that it called: results travel in
 * the parameters and in the common area. */
#ifndef TREASURY_H
#define TREASURY_H

#include <stdint.h>

/* The library's own build exports the entries, and a host imports them. CMake defines
 * treasury_EXPORTS when it builds the library. */
#if defined(_WIN32) && defined(treasury_EXPORTS)
#define TREASURY_API __declspec(dllexport)
#elif defined(_WIN32)
#define TREASURY_API __declspec(dllimport)
#elif defined(__GNUC__)
#define TREASURY_API __attribute__((visibility("default")))
#else
#define TREASURY_API
#endif

/* On 32-bit Windows the entries take the C calling convention, cdecl, in which the caller clears
 * the arguments from the stack, and keep their plain names. This header says so on each of them,
 * so that a host whose compiler takes another convention by default (-mrtd, /Gz) calls them
 * rightly all the same. */
#ifdef _WIN32
#define TREASURY_CALL __cdecl
#else
#define TREASURY_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- File-access modules ----
 * One record-manager operation a call. `operation` has 5 digits, `status` 7, `key_number` 4 and
 * `open_mode` 3. Set operation, key number and open mode before every call: the module resets
 * them. */

/* Banks. */
TREASURY_API int32_t TREASURY_CALL VORPA01(void* common_area, void* operation,
                                           void* record /* 102 */, void* key_1 /* 33 */,
                                           void* key_2 /* 20 */, void* status, void* key_number,
                                           void* open_mode);
/* Bank accounts. */
TREASURY_API int32_t TREASURY_CALL VORPA02(void* common_area, void* operation,
                                           void* record /* 257 */, void* status, void* key_number,
                                           void* open_mode);
/* Bank movements and checks. */
TREASURY_API int32_t TREASURY_CALL VORPA03(
    void* common_area, void* operation, void* record /* 318 */, void* key_1 /* 58 */,
    void* key_2 /* 66 */, void* key_3 /* 69 */, void* key_4 /* 65 */, void* key_5 /* 90 */,
    void* key_6 /* 96 */, void* key_7 /* 116 */, void* key_8 /* 116 */, void* key_9 /* 74 */,
    void* key_10 /* 66 */, void* key_11 /* 96 */, void* status, void* key_number, void* open_mode);
/* Voided checks. */
TREASURY_API int32_t TREASURY_CALL VORPA04(void* common_area, void* operation,
                                           void* record /* 219 */, void* key_1 /* 43 */,
                                           void* status, void* key_number, void* open_mode);
/* The second bank-movement file. */
TREASURY_API int32_t TREASURY_CALL VORPA08(
    void* common_area, void* operation, void* record /* 334 */, void* key_1 /* 58 */,
    void* key_2 /* 66 */, void* key_3 /* 69 */, void* key_4 /* 65 */, void* key_5 /* 90 */,
    void* key_6 /* 96 */, void* key_7 /* 116 */, void* key_8 /* 116 */, void* key_9 /* 74 */,
    void* key_10 /* 66 */, void* key_11 /* 96 */, void* status, void* key_number, void* open_mode);
/* Check deliveries. */
TREASURY_API int32_t TREASURY_CALL VORPA09(void* common_area, void* operation,
                                           void* record /* 129 */, void* key_1 /* 37 */,
                                           void* key_3 /* 45 */, void* status, void* key_number,
                                           void* open_mode);
/* Codes and descriptions. */
TREASURY_API int32_t TREASURY_CALL VORPA10(void* common_area, void* operation,
                                           void* record /* 68 */, void* key_1 /* 34 */,
                                           void* status, void* key_number, void* open_mode);
/* The journal work file. */
TREASURY_API int32_t TREASURY_CALL VORPA11(void* common_area, void* operation,
                                           void* record /* 404 */, void* key_1 /* 66 */,
                                           void* key_2 /* 69 */, void* key_3 /* 66 */,
                                           void* key_4 /* 66 */, void* key_5 /* 57 */,
                                           void* key_6 /* 65 */, void* key_7 /* 74 */, void* status,
                                           void* key_number, void* open_mode);
/* A catalogued file. */
TREASURY_API int32_t TREASURY_CALL VORPA12(void* common_area, void* operation,
                                           void* record /* 67 */, void* status, void* key_number,
                                           void* open_mode);
/* The bank-movement variant file. */
TREASURY_API int32_t TREASURY_CALL VORPA13(void* common_area, void* operation,
                                           void* record /* 250 */, void* key_1 /* 58 */,
                                           void* key_2 /* 66 */, void* key_3 /* 69 */,
                                           void* key_4 /* 65 */, void* key_5 /* 90 */,
                                           void* key_6 /* 96 */, void* key_7 /* 116 */,
                                           void* status, void* key_number, void* open_mode);
/* A file of the operations module. */
TREASURY_API int32_t TREASURY_CALL VORPA14(void* common_area, void* operation,
                                           void* record /* 36 */, void* status, void* key_number,
                                           void* open_mode);
/* Cash-desk movements. */
TREASURY_API int32_t TREASURY_CALL VORPA15(void* common_area, void* operation,
                                           void* record /* 279 */, void* key_1 /* 53 */,
                                           void* key_2 /* 79 */, void* unread_1 /* 55 */,
                                           void* key_3 /* 54 */, void* key_4 /* 55 */,
                                           void* key_5 /* 64 */, void* unread_2 /* 26 */,
                                           void* unread_3 /* 15 */, void* status, void* key_number,
                                           void* open_mode);
/* Voided vouchers. */
TREASURY_API int32_t TREASURY_CALL VORPA16(void* common_area, void* operation,
                                           void* record /* 313 */, void* status, void* key_number,
                                           void* open_mode);
/* A work file with five indexed texts. */
TREASURY_API int32_t TREASURY_CALL VORPA17(void* common_area, void* operation,
                                           void* record /* 337 */, void* key_1 /* 47 */,
                                           void* key_2 /* 47 */, void* key_3 /* 47 */,
                                           void* key_4 /* 47 */, void* key_5 /* 47 */,
                                           void* key_6 /* 33 */, void* status, void* key_number,
                                           void* open_mode);
/* A catalogued file with a text. */
TREASURY_API int32_t TREASURY_CALL VORPA18(void* common_area, void* operation,
                                           void* record /* 319 */, void* status, void* key_number,
                                           void* open_mode);
/* A current-account file. */
TREASURY_API int32_t TREASURY_CALL VORPA19(void* common_area, void* operation,
                                           void* record /* 80 */, void* status, void* key_number,
                                           void* open_mode);
/* A current-account file. */
TREASURY_API int32_t TREASURY_CALL VORPA20(void* common_area, void* operation,
                                           void* record /* 438 */, void* status, void* key_number,
                                           void* open_mode);
/* A file with five indexed texts. */
TREASURY_API int32_t TREASURY_CALL VORPA21(void* common_area, void* operation,
                                           void* record /* 355 */, void* key_1 /* 46 */,
                                           void* key_2 /* 46 */, void* key_3 /* 46 */,
                                           void* key_4 /* 46 */, void* key_5 /* 46 */, void* status,
                                           void* key_number, void* open_mode);
/* A catalogued work file. */
TREASURY_API int32_t TREASURY_CALL VORPA22(void* common_area, void* operation,
                                           void* record /* 356 */, void* status, void* key_number,
                                           void* open_mode);
/* A current-account work file. */
TREASURY_API int32_t TREASURY_CALL VORPA23(void* common_area, void* operation,
                                           void* record /* 46 */, void* status, void* key_number,
                                           void* open_mode);
/* A catalogued file with two keys. */
TREASURY_API int32_t TREASURY_CALL VORPA24(void* common_area, void* operation,
                                           void* record /* 183 */, void* key_1 /* 57 */,
                                           void* status, void* key_number, void* open_mode);
/* A current-account file. */
TREASURY_API int32_t TREASURY_CALL VORPA25(void* common_area, void* operation,
                                           void* record /* 58 */, void* status, void* key_number,
                                           void* open_mode);
/* Cards. */
TREASURY_API int32_t TREASURY_CALL VORPA26(
    void* common_area, void* operation, void* record /* 271 */, void* key_1 /* 30 */,
    void* key_2 /* 24 */, void* key_3 /* 24 */, void* key_4 /* 25 */, void* key_5 /* 25 */,
    void* key_6 /* 35 */, void* key_7 /* 39 */, void* key_8 /* 39 */, void* key_9 /* 47 */,
    void* key_10 /* 40 */, void* key_11 /* 40 */, void* status, void* key_number, void* open_mode);
/* Card-export control. */
TREASURY_API int32_t TREASURY_CALL VORPA27(void* common_area, void* operation,
                                           void* record /* 61 */, void* status, void* key_number,
                                           void* open_mode);
/* A current-account file. */
TREASURY_API int32_t TREASURY_CALL VORPA28(void* common_area, void* operation,
                                           void* record /* 149 */, void* status, void* key_number,
                                           void* open_mode);
/* A parameter file. */
TREASURY_API int32_t TREASURY_CALL VORPA29(void* common_area, void* operation,
                                           void* record /* 168 */, void* status, void* key_number,
                                           void* open_mode);
/* A current-account file. */
TREASURY_API int32_t TREASURY_CALL VORPA30(void* common_area, void* operation,
                                           void* record /* 340 */, void* status, void* key_number,
                                           void* open_mode);
/* A catalogued file with a local copy. */
TREASURY_API int32_t TREASURY_CALL VORPA31(void* common_area, void* operation,
                                           void* record /* 134 */, void* status, void* key_number,
                                           void* open_mode);
/* A parameter file. */
TREASURY_API int32_t TREASURY_CALL VORPA32(void* common_area, void* operation,
                                           void* record /* 199 */, void* status, void* key_number,
                                           void* open_mode);
/* A parameter file. */
TREASURY_API int32_t TREASURY_CALL VORPA33(void* common_area, void* operation,
                                           void* record /* 456 */, void* status, void* key_number,
                                           void* open_mode);
/* A parameter file. */
TREASURY_API int32_t TREASURY_CALL VORPA34(void* common_area, void* operation,
                                           void* record /* 166 */, void* status, void* key_number,
                                           void* open_mode);
/* A parameter file. */
TREASURY_API int32_t TREASURY_CALL VORPA35(void* common_area, void* operation,
                                           void* record /* 443 */, void* status, void* key_number,
                                           void* open_mode);
/* Parameter descriptions. */
TREASURY_API int32_t TREASURY_CALL VORPA36(void* common_area, void* operation,
                                           void* record /* 58 */, void* key_1 /* 34 */,
                                           void* status, void* key_number, void* open_mode);

/* ---- Routines ---- */

/* Rebuilds the voided-checks file. */
TREASURY_API int32_t TREASURY_CALL VORPA04R(void* common_area);
/* Creates a module's file. */
TREASURY_API int32_t TREASURY_CALL VORPR01(void* common_area, void* caller_name /* 8 */,
                                           void* specification_name /* 8 */,
                                           void* file_path /* 44 */, void* record_length /* 2 */,
                                           void* page_size /* 2 */, void* creation_result /* 2 */);
/* Composes the display text of a bank account; one program under two names. */
TREASURY_API int32_t TREASURY_CALL VORPR02(void* bank /* 102 */, void* account /* 257 */,
                                           void* display_text /* 53 */);
TREASURY_API int32_t TREASURY_CALL VORPR03(void* bank /* 102 */, void* account /* 257 */,
                                           void* display_text /* 53 */);
/* Takes a display text apart. */
TREASURY_API int32_t TREASURY_CALL VORPR04(void* common_area, void* unread,
                                           void* bank_name_key /* 33 */, void* account_key /* 27 */,
                                           void* display_text /* 53 */);

/* ---- Checks and credit notes ---- */

/* Prints a check. */
TREASURY_API int32_t TREASURY_CALL VORPT10A(void* common_area, void* check_data /* 149 */,
                                            void* print_request /* 751 */);
/* Prints a loan check. */
TREASURY_API int32_t TREASURY_CALL VORPT10A1(void* common_area, void* check_data /* 149 */,
                                             void* print_request /* 751 */,
                                             void* markup_file_name /* 37 */);
/* Prints a credit note. */
TREASURY_API int32_t TREASURY_CALL VORPR05(void* common_area, void* model_holder /* 79 */,
                                           void* currency_record /* 7 */, void* note_data /* 162 */,
                                           void* print_request /* 751 */);

/* ---- Listings and the daily cash report ---- */

/* Lists the delivered checks; one program under two names. */
TREASURY_API int32_t TREASURY_CALL VORPT16A(void* common_area, void* date_from /* 8 */,
                                            void* date_to /* 8 */);
TREASURY_API int32_t TREASURY_CALL VORPT16(void* common_area, void* date_from /* 8 */,
                                           void* date_to /* 8 */);
/* Lists the issued checks. */
TREASURY_API int32_t TREASURY_CALL VORPT18A(void* common_area, void* date_from /* 8 */,
                                            void* date_to /* 8 */);
/* Lists the voided checks. */
TREASURY_API int32_t TREASURY_CALL VORPT31A(void* common_area, void* date_from /* 8 */,
                                            void* date_to /* 8 */);
/* Lists the voided vouchers. */
TREASURY_API int32_t TREASURY_CALL VORPT32A(void* common_area, void* date_from /* 8 */,
                                            void* date_to /* 8 */);
/* Prints the daily cash report. */
TREASURY_API int32_t TREASURY_CALL VORPT23A(void* common_area, void* date_from /* 8 */,
                                            void* date_to /* 8 */, void* per_cashier_flag /* 1 */,
                                            void* export_flag /* 1 */,
                                            void* office_selection /* 3 */);

/* ---- Accounting ---- */

/* Lists the journal's entries. */
TREASURY_API int32_t TREASURY_CALL VORPT26A(void* common_area, void* date_1 /* 8 */,
                                            void* mode_1 /* 1 */, void* date_2 /* 8 */,
                                            void* mode_2 /* 1 */, void* date_3 /* 8 */,
                                            void* mode_3 /* 1 */, void* date_4 /* 8 */,
                                            void* mode_4 /* 1 */, void* layout_flag /* 1 */,
                                            void* consistency_flag /* 1 */);
/* Summarises the journal by main accounts. */
TREASURY_API int32_t TREASURY_CALL VORPT27A(void* common_area, void* operator_break_flag /* 1 */,
                                            void* office_code_filter /* 3 */,
                                            void* operator_filter /* 8 */);
/* Prints the preliminary summary. */
TREASURY_API int32_t TREASURY_CALL VORPT28A(void* common_area, void* operator_break_flag /* 1 */,
                                            void* office_code_filter /* 3 */,
                                            void* operator_filter /* 8 */);
/* Prints the final summary and posts the day. */
TREASURY_API int32_t TREASURY_CALL VORPT29A(void* common_area, void* unread,
                                            void* no_posting_flag /* 1 */,
                                            void* posting_part_flag /* 1 */,
                                            void* summary_voucher_type /* 1 */,
                                            void* key_break_flag /* 1 */);

/* ---- Cards and movement queries ---- */

/* Exports a group's new cards. */
TREASURY_API int32_t TREASURY_CALL VORPT59A(void* common_area, void* card_group_code /* 3 */,
                                            void* header_reference_number /* 12 */);
/* Frames a card file with a header, a detail and a trailer line. */
TREASURY_API int32_t TREASURY_CALL VORPT19A(void* common_area, void* card_header_data /* 84 */,
                                            void* card_detail_data /* 51 */,
                                            void* card_trailer_data /* 52 */,
                                            void* card_input_file_name /* 42 */,
                                            void* card_output_file_name /* 45 */);
/* Gathers an account's movements into a temporary file. */
TREASURY_API int32_t TREASURY_CALL
VORPT09A(void* common_area, void* bank_code /* 3 */, void* account_number /* 20 */,
         void* from_date /* 8 */, void* date_limit /* 8 */, void* movement_count /* 8 */,
         void* query_file_name /* 42 */, void* unread, void* query_balance /* 8 */,
         void* efe_count /* 15 */, void* che_count /* 15 */, void* com_ide_count /* 15 */,
         void* kinds_count /* 15 */, void* efe_total_2 /* 8 */, void* che_total_2 /* 8 */,
         void* com_ide_total_2 /* 8 */, void* all_total_2 /* 8 */, void* efe_total_1 /* 8 */,
         void* che_total_1 /* 8 */, void* com_total_1 /* 8 */, void* all_total_1 /* 8 */);
/* The same from the second bank-movement file, without a date limit. */
TREASURY_API int32_t TREASURY_CALL
VORPT66A(void* common_area, void* bank_code /* 3 */, void* account_number /* 20 */,
         void* from_date /* 8 */, void* movement_count /* 8 */, void* query_file_name /* 42 */,
         void* unread, void* query_balance /* 8 */, void* efe_count /* 15 */,
         void* che_count /* 15 */, void* com_ide_count /* 15 */, void* kinds_count /* 15 */,
         void* efe_total_2 /* 8 */, void* che_total_2 /* 8 */, void* com_ide_total_2 /* 8 */,
         void* all_total_2 /* 8 */, void* efe_total_1 /* 8 */, void* che_total_1 /* 8 */,
         void* com_total_1 /* 8 */, void* all_total_1 /* 8 */);

#ifdef __cplusplus
}
#endif

#endif
