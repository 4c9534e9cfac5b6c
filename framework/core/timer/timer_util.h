// The way to the global timers, and to a second set for gameplay that is created on first use.
#pragma once

#include "framework/core/timer/heavy_timer.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer.h"

namespace banyox {

class TimerUtil {
public:
    static SimpleTimer& GlobalSimpleTimer();
    static Timer& GlobalTimer();
    static HeavyTimer& GlobalHeavyTimer();

    // One that has been destroyed, as in a restart, is created anew.
    static SimpleTimer& GamePlaySimpleTimer();
    static Timer& GamePlayTimer();
    static HeavyTimer& GamePlayHeavyTimer();
    static void SetGamePlaySimpleTimer(Handle<SimpleTimer> timer) { gamePlaySimpleTimer_ = timer; }
    static void SetGamePlayTimer(Handle<Timer> timer) { gamePlayTimer_ = timer; }
    static void SetGamePlayHeavyTimer(Handle<HeavyTimer> timer) { gamePlayHeavyTimer_ = timer; }

private:
    static inline constinit Handle<SimpleTimer> gamePlaySimpleTimer_;
    static inline constinit Handle<Timer> gamePlayTimer_;
    static inline constinit Handle<HeavyTimer> gamePlayHeavyTimer_;
};

}  // namespace banyox
