/*
 * Holds one pending due time for each callback. Every frame copies the due callbacks to a second
 * list and fires from that, so a callback may add or remove pending ones meanwhile.
 */
#include "framework/core/timer/simple_timer.h"

#include <algorithm>

#include "platform/base/time.h"

namespace banyox {

void SimpleTimer::AddTimer(float interval, Action func) {
    if (!func) return;
    if (interval <= 0) return func();

    const float time = platform::Time::Now() + interval;
    if (const auto found = std::ranges::find(pending_, func, &Pending::func); found != pending_.end()) {
        found->time = time;
    } else {
        pending_.push_back({std::move(func), time});
    }
}

void SimpleTimer::RemoveTimer(const Action& func) {
    std::erase_if(pending_, [&](const Pending& each) { return each.func == func; });
}

void SimpleTimer::ClearAll() {
    pending_.clear();
    triggers_.clear();
}

void SimpleTimer::OnUpdate() {
    const float now = platform::Time::Now();
    triggers_.clear();
    for (const Pending& each : pending_) {
        if (each.time <= now) triggers_.push_back(each.func);
    }
    // By index, because a callback may empty this list through `ClearAll`.
    for (size_t i = 0; i < triggers_.size(); ++i) {
        const Action func = std::move(triggers_[i]);
        // Removed before the call, so that a callback that adds itself again stays pending.
        RemoveTimer(func);
        func();
    }
}

}  // namespace banyox
