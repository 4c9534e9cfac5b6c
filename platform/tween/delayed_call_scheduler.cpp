/*
 * Keeps calls sorted by due time and runs the due ones in the tween phase. `RunDueCalls` first
 * moves them from the waiting list to a batch, so a call scheduled by a running action waits for
 * the next run. `Cancel` searches both lists.
 */
#include "platform/tween/delayed_call_scheduler.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"

namespace platform {

DelayedCallScheduler::DelayedCallScheduler() {
    Engine::Join(FramePhase::Tweens, Bind(this, &DelayedCallScheduler::RunDueCalls));
}

void DelayedCallScheduler::Init() { Service<DelayedCallScheduler>(); }

void DelayedCallScheduler::Schedule(float seconds, Action action) {
    const double dueTime = Time::PreciseNow() + seconds;
    // Goes in after equal times, so calls due together run in the order they were scheduled.
    waiting_.insert(std::ranges::upper_bound(waiting_, dueTime, {}, &Call::dueTime), {dueTime, std::move(action)});
}

void DelayedCallScheduler::Cancel(const Action& action) {
    std::erase_if(waiting_, [&action](const Call& call) { return call.action == action; });
    for (Call& call : due_) {
        // Blanked rather than erased, as `RunDueCalls` may be walking this list.
        if (call.action == action) call.action = nullptr;
    }
}

void DelayedCallScheduler::RunDueCalls() {
    const auto firstLater = std::ranges::upper_bound(waiting_, Time::PreciseNow(), {}, &Call::dueTime);
    due_.assign(waiting_.begin(), firstLater);
    waiting_.erase(waiting_.begin(), firstLater);
    // The copy outlives a `Cancel` of the action from within itself.
    for (const Call& call : due_) Guarded("a delayed call", Action(call.action));
    due_.clear();
}

}  // namespace platform
