#pragma once

#include <cstddef>
#include <functional>

namespace test {

// How often the work called `operator new` on this thread.
size_t CountAllocations(const std::function<void()>& work);

}  // namespace test
