/*
 * Forwards to the manager's global timers and keeps a second set in static handles. The manager
 * creates that set too, so those timers sit on its objects beside the global ones.
 */
#include "framework/core/timer/timer_util.h"

#include "framework/core/timer/timer_mgr.h"

namespace banyox {

SimpleTimer& TimerUtil::GlobalSimpleTimer() { return TimerMgr::Instance().GlobalSimpleTimer(); }
Timer& TimerUtil::GlobalTimer() { return TimerMgr::Instance().GlobalTimer(); }
HeavyTimer& TimerUtil::GlobalHeavyTimer() { return TimerMgr::Instance().GlobalHeavyTimer(); }

// Each gameplay timer is made alone, so their order of creation follows first use.
SimpleTimer& TimerUtil::GamePlaySimpleTimer() {
    if (!gamePlaySimpleTimer_) gamePlaySimpleTimer_ = TimerMgr::Instance().CreateSimpleTimer();
    return *gamePlaySimpleTimer_;
}

Timer& TimerUtil::GamePlayTimer() {
    if (!gamePlayTimer_) gamePlayTimer_ = TimerMgr::Instance().CreateTimer();
    return *gamePlayTimer_;
}

HeavyTimer& TimerUtil::GamePlayHeavyTimer() {
    if (!gamePlayHeavyTimer_) gamePlayHeavyTimer_ = TimerMgr::Instance().CreateHeavyTimer();
    return *gamePlayHeavyTimer_;
}

}  // namespace banyox
