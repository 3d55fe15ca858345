#pragma once

#include <malloc.h>

namespace zorvanta {

/// Keeps pictures and sounds out of the heap, where they would leave holes that the next scene's rarely fit.
inline void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
}

/// Gives the heap's free memory back to the system.
inline void releaseFreedMemory() { malloc_trim(0); }

}  // namespace zorvanta
