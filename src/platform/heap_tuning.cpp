#include "platform/heap_tuning.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace virir {

void TuneHeap() {
#if defined(__GLIBC__)
  // Either setting, once made, also stops the library from moving the other by itself as blocks
  // come and go: both are set.
  constexpr int kKeepFree = 8 << 20;
  constexpr int kMapFrom = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeepFree);
  mallopt(M_MMAP_THRESHOLD, kMapFrom);
#endif
}

}  // namespace virir
