/* The run-time system as the library sees it: programs called by name, module libraries, the
 * clock, the file handler and the end of the run. This C interface is all that the library needs
 * from outside. Programs run on their caller's thread, one at a time. */
#ifndef TREASURY_PLATFORM_RUNTIME_H
#define TREASURY_PLATFORM_RUNTIME_H

#include <stdint.h>

/* On 32-bit Windows every function here, and every program that the run-time calls, takes the C
 * calling convention, cdecl, whatever the compiler's default; the names stay plain. A host's own
 * programs are declared with RT_CALL too. */
#ifdef _WIN32
#define RT_CALL __cdecl
#else
#define RT_CALL
#endif

#ifdef __cplusplus
#define RT_NORETURN [[noreturn]]
extern "C" {
#else
#define RT_NORETURN _Noreturn
#endif

/* ---- What a host uses ---- */

typedef struct {
  void* data;
  uint32_t size;
  uint32_t kind; /* 0: plain bytes */
} rt_argument;

/* Kept from the formatter, which reads "int32_t (RT_CALL" as a call. */
/* clang-format off */
typedef int32_t (RT_CALL* rt_entry)(void* context, int32_t count, const rt_argument* arguments);
typedef int32_t (RT_CALL* rt_cancel_entry)(void* context);
/* clang-format on */

/* Names match in any case. A later registration replaces an earlier one, also for callers that
 * have already resolved the name. `cancel` may be null. */
void RT_CALL rt_register(const char* name, rt_entry entry, rt_cancel_entry cancel, void* context);

/* Returns the program's return code. An unknown name ends the run. */
int32_t RT_CALL rt_call(const char* name, int32_t count, const rt_argument* arguments);

/* The program's next call starts from its initial state. An unknown name is passed over. */
void RT_CALL rt_cancel(const char* name);

/* Paths such as D:\keld\modelos\X lie under `folder` from now on. */
void RT_CALL rt_map_drive(char letter, const char* folder);

/* Stops the clock at 16 digits, YYYYMMDDHHMMSSCC; null returns to the system clock. */
void RT_CALL rt_set_clock(const char* stamp);

/* ---- What programs use besides ---- */

/* The current registration of a name; `entry` is null while it has none. */
typedef struct {
  const char* name;
  rt_entry entry;
  rt_cancel_entry cancel;
  void* context;
} rt_program;

/* Never null. The result stays valid for good and follows later registrations of the name. */
const rt_program* RT_CALL rt_resolve(const char* name);
int32_t RT_CALL rt_call_resolved(const rt_program* program, int32_t count,
                                 const rt_argument* arguments);

/* Ends the run unless there is one argument for each of the `widths`, and none is shorter. */
void RT_CALL rt_check_arguments(const char* name, int32_t count, const rt_argument* arguments,
                                int32_t width_count, const uint32_t* widths);

/* Makes a module library's programs callable. A library that is not there is passed over. */
void RT_CALL rt_load_library(const char* name);

/* Ends the whole run as a failure, with `return_code` as exit code where that tells a failure. */
RT_NORETURN void RT_CALL rt_fail_run(int32_t return_code, const char* reason);

/* Writes the local date and time as 16 digits, YYYYMMDDHHMMSSCC, without a terminator. */
void RT_CALL rt_read_clock(char* stamp);

/* Both return 0 on success. CBL_CREATE_DIR makes one folder, whose parent must exist. */
int32_t RT_CALL CBL_TOUPPER(char* text, uint32_t length);
int32_t RT_CALL CBL_CREATE_DIR(const char* path, uint32_t size);

/* ---- The file handler ----
 * "EXTFH" is called by name with two arguments: the operation in two bytes, high byte first, and
 * the file's control block. */

enum {
  RT_FILE_OPEN_INPUT = 0xFA00,
  RT_FILE_OPEN_OUTPUT = 0xFA01,       /* creates the file, or empties it */
  RT_FILE_OPEN_INPUT_OUTPUT = 0xFA02, /* indexed files only */
  RT_FILE_CLOSE = 0xFA80,
  RT_FILE_WRITE = 0xFAF3,
  RT_FILE_READ_NEXT = 0xFAF5,
  RT_FILE_READ_BY_KEY = 0xFAF6 /* indexed files only; the key is taken from the record */
};

typedef struct {
  const char* name; /* blank-padded; read by the opens */
  uint32_t name_size;
  char* record;
  uint32_t record_size; /* an indexed file's open needs it too */
  uint32_t key_size;    /* 0: line-sequential; else indexed by the record's first bytes */
  uint64_t handle;      /* the file handler's own; 0 while the file is closed */
  char status[2];       /* "00" done, "10" end of file, "23" no such key, "35" no such file ... */
} rt_file_control;

#ifdef __cplusplus
}
#endif

#endif
