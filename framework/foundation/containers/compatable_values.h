// A small get-or-create map. Screens keep one item controller for each cell of a list in it:
//
//   CompatableValues<Handle<Widget>, Owned<RowGCtrl>> rows_{[](Handle<Widget> cell) { ... }};
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/base/prelude.h"

namespace banyox {

// Keys need only `==`. Entries keep the order they were made in, and stay where they are.
template <class T1, class T2>
class CompatableValues {
public:
    using Factory = std::function<T2(const T1&)>;
    using Entries = std::deque<std::pair<T1, T2>>;

    explicit CompatableValues(Factory onNewValueObjFunc) : onNewValueObjFunc_(std::move(onNewValueObjFunc)) {}

    T2& Get(const T1& keyObj) {
        for (auto& [key, value] : entries_) {
            if (key == keyObj) return value;
        }
        if (!onNewValueObjFunc_) throw Error("CompatableValues is used after its disposal");
        T2 value = onNewValueObjFunc_(keyObj);
        return entries_.emplace_back(keyObj, std::move(value)).second;
    }

    Entries& GetCompatable() { return entries_; }

    // Drops the values and the factory for good.
    void Dispose() {
        entries_.clear();
        onNewValueObjFunc_ = nullptr;
    }

private:
    Entries entries_;
    Factory onNewValueObjFunc_;
};

}  // namespace banyox
