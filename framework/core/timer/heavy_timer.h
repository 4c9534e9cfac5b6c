// Named timers in game seconds, which can be paused and asked for their time left, singly or by a prefix of the name.
// Adding and removing take effect at the next frame's pass, so callbacks may do both freely.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/prelude.h"
#include "platform/scene/component.h"

namespace banyox {

class HeavyTimer final : public Component {
public:
    enum class TimerMode { Normal = 0, Repeat = 1 };
    using Args = std::vector<Payload>;
    using ArgsHandler = Callback<const Args&>;

    // Each returns whether a timer was queued; it replaces any other of that key. The key must not be empty. With a
    // duration of 0 or less, a one-shot handler is called at once and a repeating one is refused.
    bool AddTimer(std::string_view key, float duration, ArgsHandler handler, Args args = {});
    bool AddRepeatTimer(std::string_view key, float duration, ArgsHandler handler, Args args = {});

    // These see only running timers, not those still queued.
    bool RemoveTimer(std::string_view key);
    bool IsRunning(std::string_view key) const { return timerList_.contains(key); }
    void BreakTimer(std::string_view key);
    void ResumeTimer(std::string_view key);
    // 0 when there is no such timer. It stands still while the timer is paused.
    float GetTimerLeft(std::string_view key) const;

    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);
    // Of the first timer that matches.
    float GetTimerLeftWithPrefix(std::string_view prefix) const;

    // Takes effect at once.
    void ClearAll();

private:
    struct TimerTask {
        float TimeLeft() const;
        void Break();
        void Resume();

        std::string name;
        TimerMode mode;
        float startTime;
        float duration;
        ArgsHandler handler;
        Args args;
        bool isBreak = false;
        float breakStart = 0;
        float breakDuration = 0;  // Of the pauses that have ended within this period.
    };
    using Tasks = OrderedMap<std::string, std::shared_ptr<TimerTask>>;

    void OnUpdate() override;
    void OnDestroy() override { ClearAll(); }
    bool InternalAddTimer(std::string_view key, TimerMode mode, float duration, ArgsHandler handler, Args args);
    void ApplyQueuedChanges();
    void Run(TimerTask& task);

    Tasks addTimerList_;
    Tasks timerList_;
    std::vector<std::string> destroyTimerList_;
};

}  // namespace banyox
