// Interval timers in game seconds: entries that fire once, a number of times or without end, and can be paused.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/prelude.h"
#include "platform/scene/component.h"

namespace banyox {

class Timer;

// One entry, shared by its timer and whoever wants to pause or remove it.
class TimerInfo {
public:
    using OnTimer = Callback<TimerInfo&>;
    using Args = std::vector<Payload>;

    TimerInfo(float interval, OnTimer onCallBack, Args args = {});
    TimerInfo(int repeatCount, float interval, OnTimer onCallBack, Args args = {});

    // Resuming makes it due a full interval from now.
    void SetActive(bool shouldBeActive);
    // Takes it off its timer, if it still has one.
    void Dispose();

    Handle<Timer> timer;
    int repeatCount;  // Firings left; inside the callback, those after this one.
    float interval;
    OnTimer onCallBack;
    Args args;   // The caller's own.
    float time;  // When it is next due.
    bool isActive = true;
};

// An entry fires at most once a frame, and is then due an interval from that frame. Which entries fire in a frame is
// settled before the first of them runs. An entry whose callback's owner has been freed is dropped.
class Timer final : public Component {
public:
    using Entry = std::shared_ptr<TimerInfo>;

    static constexpr int INFINITE_LOOP = -1;

    // With an interval of 0 or less, each of these fires once inside the call and keeps nothing.
    Entry AddTimer(float interval, TimerInfo::OnTimer onCallBack, TimerInfo::Args args = {});
    Entry AddRepeatTimer(int repeatCount, float interval, TimerInfo::OnTimer onCallBack, TimerInfo::Args args = {});
    Entry AddLoopTimer(float interval, TimerInfo::OnTimer onCallBack, TimerInfo::Args args = {});
    void AddTimer(const Entry& timerInfo);

    // An empty entry, or one that is not here, is ignored.
    void RemoveTimer(const Entry& timerInfo);
    void RemoveTimer(const TimerInfo& timerInfo);
    // From inside a callback, this also stops the rest of the frame's firings.
    void ClearAll();

    static float GetTriggerTime(float interval);

private:
    void OnUpdate() override;
    void OnDestroy() override { ClearAll(); }
    void Fire(TimerInfo& entry);

    std::vector<Entry> timerInfos_;
    std::vector<Entry> timerInfoTriggers_;
};

}  // namespace banyox
