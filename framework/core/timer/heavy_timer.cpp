/*
 * Runs named timers from three lists: queued additions, running timers and queued removals.
 * `OnUpdate` first applies the queues and then runs whatever is due, so a handler that adds or
 * removes a timer does not change the list being walked. Pausing and asking for the time left work
 * directly on the running tasks.
 */
#include "framework/core/timer/heavy_timer.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "platform/base/time.h"

namespace banyox {

using platform::Time;

// A pause freezes the clock at `breakStart`, and ended pauses extend the duration. Started at 10
// with a duration of 5 and one ended pause of 2, a timer has 2 + 5 - (14 - 10) = 3 left at 14.
float HeavyTimer::TimerTask::TimeLeft() const {
    const float until = isBreak ? breakStart : Time::Now();
    return std::max(0.f, breakDuration + duration - (until - startTime));
}

// A second pause keeps the first `breakStart`; moving it would count the time paused so far as
// running time.
void HeavyTimer::TimerTask::Break() {
    if (!std::exchange(isBreak, true)) breakStart = Time::Now();
}

void HeavyTimer::TimerTask::Resume() {
    if (std::exchange(isBreak, false)) breakDuration += Time::Now() - breakStart;
}

bool HeavyTimer::AddTimer(std::string_view key, float duration, ArgsHandler handler, Args args) {
    return InternalAddTimer(key, TimerMode::Normal, duration, std::move(handler), std::move(args));
}

bool HeavyTimer::AddRepeatTimer(std::string_view key, float duration, ArgsHandler handler, Args args) {
    return InternalAddTimer(key, TimerMode::Repeat, duration, std::move(handler), std::move(args));
}

bool HeavyTimer::InternalAddTimer(std::string_view key, TimerMode mode, float duration, ArgsHandler handler,
                                  Args args) {
    if (key.empty()) return false;
    if (duration > 0) {
        // The period starts now, not when the queue is applied. Of two additions with one key
        // before the next pass, the later wins.
        addTimerList_[key] = std::make_shared<TimerTask>(
            TimerTask{std::string(key), mode, Time::Now(), duration, std::move(handler), std::move(args)});
        return true;
    }
    if (mode == TimerMode::Repeat) {
        LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
    } else {
        // The handler has already run when this returns false, as nothing was queued.
        handler(args);
    }
    return false;
}

bool HeavyTimer::RemoveTimer(std::string_view key) {
    // A key that is only queued for addition gives false, and its timer still starts.
    if (!IsRunning(key)) return false;
    if (std::ranges::count(destroyTimerList_, key) == 0) destroyTimerList_.emplace_back(key);
    return true;
}

void HeavyTimer::BreakTimer(std::string_view key) {
    if (const auto* task = timerList_.Find(key)) (*task)->Break();
}

void HeavyTimer::ResumeTimer(std::string_view key) {
    if (const auto* task = timerList_.Find(key)) (*task)->Resume();
}

float HeavyTimer::GetTimerLeft(std::string_view key) const {
    const auto* task = timerList_.Find(key);
    return task ? (*task)->TimeLeft() : 0;
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
    for (const auto& [key, task] : timerList_) {
        if (key.starts_with(prefix)) task->Break();
    }
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
    for (const auto& [key, task] : timerList_) {
        if (key.starts_with(prefix)) task->Resume();
    }
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
    for (const auto& [key, task] : timerList_) {
        // `RemoveTimer` only notes the key, so the list can be walked meanwhile.
        if (key.starts_with(prefix)) RemoveTimer(key);
    }
}

float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
    for (const auto& [key, task] : timerList_) {
        if (key.starts_with(prefix)) return task->TimeLeft();
    }
    return 0;
}

void HeavyTimer::ClearAll() {
    addTimerList_.clear();
    timerList_.clear();
    destroyTimerList_.clear();
}

void HeavyTimer::OnUpdate() {
    ApplyQueuedChanges();
    // By position and through a copy, so that even a callback that clears everything is safe.
    for (size_t i = 0; i < timerList_.size(); ++i) {
        const std::shared_ptr<TimerTask> task = (timerList_.begin() + i)->second;
        Run(*task);
    }
}

// Removals go first, so that a key removed and added again between two passes ends up with its new
// timer. A one-shot handler can thus restart its own key.
void HeavyTimer::ApplyQueuedChanges() {
    for (const std::string& key : destroyTimerList_) timerList_.erase(key);
    destroyTimerList_.clear();
    for (auto& [key, task] : addTimerList_) timerList_[key] = std::move(task);
    addTimerList_.clear();
}

// A repeating timer starts its next period before the handler runs, so a handler that pauses it or
// asks for the time left works on the new period. Lateness is not made up: with a duration of 1, a
// timer due at 10 but run at 10.3 is next due at 11.3.
void HeavyTimer::Run(TimerTask& task) {
    if (task.isBreak || task.TimeLeft() > 0) return;
    if (task.mode == TimerMode::Repeat) {
        task.startTime = Time::Now();
        task.breakDuration = 0;
    } else {
        RemoveTimer(task.name);
    }
    task.handler(task.args);
}

}  // namespace banyox
