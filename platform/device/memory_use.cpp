/*
 * Measures the process's memory and returns free heap pages to Linux.
 */
#include "platform/device/memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace platform {

MemoryUse MemoryUse::Now() {
    int64_t pages = 0;
    // The second figure is the resident one.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // Blocks mapped on their own count as both size and use, so they cancel out in Unused.
    const struct mallinfo2 heap = mallinfo2();
    return {.resident = pages * sysconf(_SC_PAGESIZE),
            .heapSize = static_cast<int64_t>(heap.arena + heap.hblkhd),
            .heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd)};
}

void TrimHeap() { malloc_trim(0); }

}  // namespace platform
