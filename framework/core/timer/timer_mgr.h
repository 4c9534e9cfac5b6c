// Owns the timers: one global timer of each kind, and any others that are asked for. They all go with the manager.
#pragma once

#include "framework/core/singleton/base_mgr.h"
#include "framework/core/timer/heavy_timer.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer.h"

namespace banyox {

class TimerMgr final : public BaseComponentMgr<TimerMgr> {
public:
    void Init() override { InitGlobalTimers(); }

    // Modules are constructed before the managers are initialised, so these also work before `Init`.
    SimpleTimer& GlobalSimpleTimer();
    Timer& GlobalTimer();
    HeavyTimer& GlobalHeavyTimer();
    void SetGlobalSimpleTimer(SimpleTimer& timer) { globalSimpleTimer_ = timer; }
    void SetGlobalTimer(Timer& timer) { globalTimer_ = timer; }
    void SetGlobalHeavyTimer(HeavyTimer& timer) { globalHeavyTimer_ = timer; }

    SimpleTimer& CreateSimpleTimer();
    Timer& CreateTimer();
    HeavyTimer& CreateHeavyTimer();

private:
    void InitGlobalTimers();
    SceneObject& Group(const char* name);

    Handle<SimpleTimer> globalSimpleTimer_;
    Handle<Timer> globalTimer_;
    Handle<HeavyTimer> globalHeavyTimer_;
};

}  // namespace banyox
