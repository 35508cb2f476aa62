/* A module library with one program, SAMPLE, which returns 42. */
#include <stddef.h>

#include "platform/runtime.h"

static int32_t sample(void* context, int32_t count, const rt_argument* arguments) {
  (void)context, (void)count, (void)arguments;
  return 42;
}

__attribute__((constructor)) static void register_programs(void) {
  rt_register("SAMPLE", sample, NULL, NULL);
}
