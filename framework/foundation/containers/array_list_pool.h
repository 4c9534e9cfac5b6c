// A pool of untyped lists, which come back empty. Main thread only.
#pragma once

#include <vector>

#include "framework/core/pool/object_pool.h"

namespace banyox {

class ArrayListPool {
public:
    using List = std::vector<Payload>;

    static List& Get() { return Pool().Get(); }
    static void Release(List& toRelease) { Pool().Release(toRelease); }
    static void Clear(List& list) { list.clear(); }

private:
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> pool(nullptr, Bind(&ArrayListPool::Clear));
        return pool;
    }
};

}  // namespace banyox
