/*
 * With glibc, keeps 8 MB padding at the heap top and trims only beyond 32 MB free.
 */
#include "app/heap_tuning.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_TOP_PAD, 8 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}
