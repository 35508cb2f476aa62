/* A 32-bit Windows host whose compiler takes stdcall for its default convention (-mrtd). The
 * headers still have it call the library and the run-time as cdecl, and hand the run-time a
 * program of its own that is cdecl too. */
#include <runtime.h>
#include <stddef.h>
#include <treasury.h>

static char common_area[250542];
static char bank[102], account[257], text[53], name_key[33], account_key[27];

static int32_t RT_CALL report_error(void* context, int32_t count, const rt_argument* arguments) {
  (void)context;
  (void)count;
  (void)arguments;
  return 0;
}

int main(void) {
  rt_register("GUMBR31", report_error, NULL, NULL);
  return VORPR03(bank, account, text) != 0 ||
         VORPR04(common_area, NULL, name_key, account_key, text) != 0;
}
