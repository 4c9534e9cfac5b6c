/*
 * Runs shared entries that carry their own due time and count of firings left. Each frame
 * `OnUpdate` drops entries whose callback's owner is gone, collects the due ones in a second list
 * and hands them to `Fire`, which updates or removes an entry before calling it.
 */
#include "framework/core/timer/timer.h"

#include <algorithm>

#include "platform/base/time.h"

namespace banyox {

TimerInfo::TimerInfo(float interval, OnTimer onCallBack, Args args)
    : TimerInfo(1, interval, std::move(onCallBack), std::move(args)) {}

// The due time counts from construction, not from `AddTimer`: an entry built well ahead may be due
// as soon as it is added.
TimerInfo::TimerInfo(int repeatCount, float interval, OnTimer onCallBack, Args args)
    : repeatCount(repeatCount),
      interval(interval),
      onCallBack(std::move(onCallBack)),
      args(std::move(args)),
      time(Timer::GetTriggerTime(interval)) {}

void TimerInfo::SetActive(bool shouldBeActive) {
    // Without this, activating an entry that is already active would push its due time back.
    if (isActive == shouldBeActive) return;
    isActive = shouldBeActive;
    if (isActive) time = Timer::GetTriggerTime(interval);
}

void TimerInfo::Dispose() {
    if (timer) timer->RemoveTimer(*this);
}

Timer::Entry Timer::AddTimer(float interval, TimerInfo::OnTimer onCallBack, TimerInfo::Args args) {
    return AddRepeatTimer(1, interval, std::move(onCallBack), std::move(args));
}

Timer::Entry Timer::AddLoopTimer(float interval, TimerInfo::OnTimer onCallBack, TimerInfo::Args args) {
    return AddRepeatTimer(INFINITE_LOOP, interval, std::move(onCallBack), std::move(args));
}

Timer::Entry Timer::AddRepeatTimer(int repeatCount, float interval, TimerInfo::OnTimer onCallBack,
                                   TimerInfo::Args args) {
    Entry entry = std::make_shared<TimerInfo>(repeatCount, interval, std::move(onCallBack), std::move(args));
    AddTimer(entry);
    return entry;
}

void Timer::AddTimer(const Entry& timerInfo) {
    if (!timerInfo) return;
    // Set before the immediate call below, so the callback already finds its timer.
    timerInfo->timer = this;
    if (timerInfo->interval <= 0) return timerInfo->onCallBack(*timerInfo);
    timerInfos_.push_back(timerInfo);
}

void Timer::RemoveTimer(const Entry& timerInfo) {
    if (timerInfo) RemoveTimer(*timerInfo);
}

void Timer::RemoveTimer(const TimerInfo& timerInfo) {
    // Matches by address, so another entry with equal contents is left alone.
    const auto found = std::ranges::find(timerInfos_, &timerInfo, &Entry::get);
    if (found != timerInfos_.end()) timerInfos_.erase(found);
}

void Timer::ClearAll() {
    timerInfos_.clear();
    timerInfoTriggers_.clear();
}

float Timer::GetTriggerTime(float interval) { return platform::Time::Now() + interval; }

void Timer::OnUpdate() {
    const float now = platform::Time::Now();
    timerInfoTriggers_.clear();
    std::erase_if(timerInfos_, [](const Entry& entry) { return entry->onCallBack && !entry->onCallBack.IsAlive(); });
    for (const Entry& entry : timerInfos_) {
        if (entry->isActive && entry->time <= now) timerInfoTriggers_.push_back(entry);
    }
    for (size_t i = 0; i < timerInfoTriggers_.size(); ++i) {
        // This copy keeps the entry alive if its callback removes it or clears the timer.
        const Entry entry = std::move(timerInfoTriggers_[i]);
        Fire(*entry);
    }
}

// A count of 3 becomes 2, 1 and 0 over three firings, and the third takes the entry off the list.
// `INFINITE_LOOP` is not counted down.
void Timer::Fire(TimerInfo& entry) {
    if (entry.repeatCount != INFINITE_LOOP && --entry.repeatCount == 0) {
        RemoveTimer(entry);
    } else {
        entry.time = GetTriggerTime(entry.interval);
    }
    entry.onCallBack(entry);
}

}  // namespace banyox
