/* What a host asks of the stand-in suite: the two files that the library writes to and never
 * creates.
 *
 * Each function makes the file that the common area names, with the folders that lead to it, and
 * leaves a file that is already there alone. It returns the record manager's status: 0 when done.
 */
#ifndef TREASURY_STANDIN_SUITE_H
#define TREASURY_STANDIN_SUITE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* At `integration_file_path`: notices of 3,571 bytes, the first 61 a unique key. */
int32_t suite_create_integration_file(void* common_area);

/* At `print_queue_path`: lines of 204 bytes, the first 14 a unique key. */
int32_t suite_create_print_queue(void* common_area);

#ifdef __cplusplus
}
#endif

#endif
