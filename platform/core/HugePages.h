#pragma once

#include <cstddef>

namespace tg {

// Memory in 2 MB pages where the system gives them on request (transparent
// huge pages in "madvise" mode; elsewhere this is plain memory). Fresh memory
// costs a page fault per page on first touch: ~3.5 us each here, so the 8 MB
// frame alone cost ~7 ms in 4 KB pages, and the first frame's textures and
// data ~10 ms of the main thread's time.
class HugePages {
public:
    // The blocks that follow, up to 32 MB each, come from the main heap, which
    // keeps `bytes` (under 32 MB) of room in huge pages for them; freed room is
    // kept up to twice that.
    static void ReserveHeap(std::size_t bytes);
    // Zeroed memory in huge pages where possible; nullptr when there is none.
    static void* Allocate(std::size_t bytes);
    static void Free(void* memory, std::size_t bytes);
    // Memory already allocated and not yet touched: its whole 2 MB pages are
    // filled as huge pages on first touch.
    static void Advise(void* memory, std::size_t bytes);
};

} // namespace tg
