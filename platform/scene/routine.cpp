/*
 * Runs a started coroutine and the ones nested in it as one unit. An await_transform overload
 * records on the RunningRoutine what is waited for, through Suspend; the scene checks whether the
 * wait is over and calls Resume, which goes on at innermost_. Awaiting a nested routine moves
 * innermost_ inward and its end moves it back out, so a wait at any depth is tracked in one place.
 */
#include "platform/scene/routine.h"

#include "platform/base/error.h"
#include "platform/base/time.h"
#include "platform/scene/scene.h"

namespace platform {

using Promise = Routine::promise_type;
using Wait = RunningRoutine::Wait;

// A routine is created suspended, so running is in place before its body first awaits; nested
// promises get theirs in Nested::await_suspend.
RunningRoutine::RunningRoutine(Routine routine) : routine_(std::move(routine)), innermost_(routine_.frame_) {
    innermost_.promise().running = this;
}

void RunningRoutine::Resume() {
    operation_.reset();
    innermost_.resume();
    // Looks at the outermost frame, as the end of a nested one only hands control back to its
    // caller.
    if (!routine_.frame_.done()) return;
    isRunning_ = false;
    if (const std::exception_ptr failure = routine_.frame_.promise().failure) {
        Guarded("a step routine", [&] { std::rethrow_exception(failure); });
    }
}

void RunningRoutine::Suspend(Wait wait, double until, std::shared_ptr<const AsyncOperation> operation) {
    wait_ = wait;
    waitFrame_ = Time::FrameCount();
    waitPass_ = Scene::Current().RoutinePass();
    until_ = until;
    operation_ = std::move(operation);
}

bool RunningRoutine::IsDueThisFrame() const {
    // So that thirty frames of 1/60 s make half a second, whichever way the sums round.
    constexpr double kTolerance = 1e-6;
    // A wait made this frame cannot end in it, which is why zero seconds still lasts until the
    // next.
    if (waitFrame_ == Time::FrameCount()) return false;
    switch (wait_) {
        case Wait::Frame: return true;
        case Wait::GameTime: return Time::PreciseNow() + kTolerance >= until_;
        case Wait::RealTime: return Time::UnscaledNow() + kTolerance >= until_;
        case Wait::Operation: return operation_->IsDone();
        default: return false;
    }
}

std::coroutine_handle<> Promise::Nested::await_suspend(Frame outerFrame) const {
    Promise& promise = inner.promise();
    promise.outer = outerFrame;
    promise.running = outerFrame.promise().running;
    // Returning the handle starts the nested routine at once, within the same Resume.
    return promise.running->innermost_ = inner;
}

void Promise::Nested::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Promise::Finish::await_suspend(Frame finished) const noexcept {
    const Promise& promise = finished.promise();
    // The outermost routine has no caller, so control returns to Resume.
    if (!promise.outer) return std::noop_coroutine();
    return promise.running->innermost_ = promise.outer;
}

Promise::Pause Promise::await_transform(NextFrame) {
    running->Suspend(Wait::Frame);
    return {};
}

Promise::Pause Promise::await_transform(EndOfFrame) {
    running->Suspend(Wait::FrameEnd);
    return {};
}

Promise::Pause Promise::await_transform(NextFixedStep) {
    running->Suspend(Wait::FixedStep);
    return {};
}

Promise::Pause Promise::await_transform(WaitSeconds wait) {
    running->Suspend(Wait::GameTime, Time::PreciseNow() + wait.seconds);
    return {};
}

Promise::Pause Promise::await_transform(WaitRealSeconds wait) {
    running->Suspend(Wait::RealTime, Time::UnscaledNow() + wait.seconds);
    return {};
}

Promise::Pause Promise::await_transform(std::shared_ptr<const AsyncOperation> operation) {
    if (!operation || operation->IsDone()) return {.isOver = true};
    running->Suspend(Wait::Operation, 0, std::move(operation));
    return {};
}

}  // namespace platform
