// A list of callbacks that are called together, in the order they were added.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/callback.h"

namespace platform {

// Listeners may add, remove and clear while they are being called: one added is called from the next time on, one
// removed is not called any more. An exception reaches the caller. Calling allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    // Adding a listener that is already there keeps one.
    void Add(Listener listener) {
        Compact();
        if (!Contains(listener)) listeners_.push_back(std::move(listener));
    }
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }
    void Remove(const Listener& listener) { std::replace(listeners_.begin(), listeners_.end(), listener, Listener()); }
    void Clear() { std::fill(listeners_.begin(), listeners_.end(), Listener()); }

    bool Contains(const Listener& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }
    bool IsEmpty() const {
        return std::none_of(listeners_.begin(), listeners_.end(), [](const Listener& each) { return each.IsAlive(); });
    }

    void operator()(Args... args) {
        const Calling calling(depth_);
        for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
            const Listener listener = listeners_[i];
            listener(args...);
        }
    }

private:
    struct Calling {
        explicit Calling(int& counter) : depth(++counter) {}
        ~Calling() { --depth; }
        int& depth;
    };

    void Compact() {
        if (depth_ == 0) std::erase_if(listeners_, [](const Listener& each) { return !each.IsAlive(); });
    }

    std::vector<Listener> listeners_;
    int depth_ = 0;
};

}  // namespace platform
