#pragma once

#include <cstdint>

namespace platform {

// What the program holds, in bytes.
struct MemoryUse {
    static MemoryUse Now();

    int64_t resident = 0;
    int64_t heapSize = 0;
    int64_t heapUsed = 0;

    int64_t Unused() const { return heapSize - heapUsed; }
    int64_t Allocated() const { return resident > Unused() ? resident - Unused() : 0; }
};

// Gives the heap's free pages back to the system.
void TrimHeap();

}  // namespace platform
