// How the process's heap is set up, and given back, for the long lists of a big tree.
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillet {

/// Sets up the heap once, at start-up. Freed blocks are joined with their free neighbours at
/// once (the allocator keeps no small freed blocks apart for quick reuse): a long listing let
/// go when its page ends is then a few large free places that the build lists take at once,
/// not tens of thousands of small blocks that the next large request must first sort out.
inline void SetUpHeap() {
#if defined(__GLIBC__)
  mallopt(M_MXFAST, 0);
#endif
}

/// Gives the heap's free room back to the system. Called where much was let go that the work
/// to come would not take again (much of it runs on threads with heaps of their own), so that
/// the room kept does not add to the process's peak.
inline void ReturnFreeHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace quillet
