// A map of maps. Indexing by a first key that is absent adds an empty inner map.
#pragma once

#include "platform/base/prelude.h"

namespace banyox {

template <class T1, class T2, class T3>
class MultiKeyDictionary : public OrderedMap<T1, OrderedMap<T2, T3>> {
public:
    // Adds nothing.
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto* inner = this->Find(key1);
        return inner && inner->contains(key2);
    }
};

}  // namespace banyox
