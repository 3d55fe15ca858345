#pragma once

#include <malloc.h>

namespace zorvanta {

/// Gives freed memory back to the system. Pictures leave holes in the heap that the next scene's rarely fit, so
/// without this the process would grow with every change of scene.
inline void releaseFreedMemory() { malloc_trim(0); }

}  // namespace zorvanta
