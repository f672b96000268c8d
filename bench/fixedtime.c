/* The fixed clock: time() always answers the same second. It is preloaded
   under each program marked varying in the list, which then prints its golden
   output, and repeats its instruction count. At this second, both of
   pairthreshold's sequences end before their last slot, so a run shows, and
   memcheck sees, the cleared slots after a terminator. Needs nothing, not
   even libc, so that loading it costs as little as can be. */
/* NOLINTBEGIN: glibc's switches and names are reserved words. The programs
   call the 64-bit time() on every architecture (see cmake/flags.cmake); so
   does this file, built alone too. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <time.h>

time_t time(time_t *when) {
  const time_t fixed = 1700000051;
  if (when) {
    *when = fixed;
  }
  return fixed;
}
/* NOLINTEND */
