// Shared pools of short-lived lists and dictionaries, one for each type. A collection is emptied when it is given back
// and keeps its capacity, so steady use allocates nothing. Main thread only.
#pragma once

#include <vector>

#include "framework/core/pool/object_pool.h"
#include "platform/base/immortal.h"

namespace banyox {

template <class Collection>
class CollectionPool {
public:
    struct GiveBack {
        void operator()(Collection* collection) const { Release(*collection); }
    };
    // Gives its collection back when it goes.
    using Lease = std::unique_ptr<Collection, GiveBack>;

    static Collection& Get() { return Shared().Get(); }
    static Lease Borrow() { return Lease(&Get()); }
    static void Release(Collection& collection) { Shared().Release(collection); }
    static void Clear(Collection& collection) { collection.clear(); }

private:
    struct Pool : ObjectPool<Collection> {
        Pool() : ObjectPool<Collection>(nullptr, Bind(&CollectionPool::Clear)) {}
    };
    static Pool& Shared() { return platform::Immortal<Pool>(); }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;

template <class Key, class Value>
using DictionaryPool = CollectionPool<OrderedMap<Key, Value>>;

}  // namespace banyox
