// Linked, with its replacement of `operator new`, into the programs that count allocations.
#include <cstdlib>
#include <new>

#include "tests/support/allocations.h"

namespace {
thread_local size_t allocationCount = 0;
}

size_t test::CountAllocations(const std::function<void()>& work) {
    const size_t before = allocationCount;
    work();
    return allocationCount - before;
}

#ifdef TARVOK_SANITIZE

// The sanitizer keeps its own `operator new`, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocationCount; }

#else

void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
