/*
 * Makes timers as components on child objects of the manager, one object for each kind, and
 * remembers one global timer of each. The global accessors first fill in whichever is missing, so
 * one that has been destroyed is replaced.
 */
#include "framework/core/timer/timer_mgr.h"

namespace banyox {

SimpleTimer& TimerMgr::GlobalSimpleTimer() {
    InitGlobalTimers();
    return *globalSimpleTimer_;
}

Timer& TimerMgr::GlobalTimer() {
    InitGlobalTimers();
    return *globalTimer_;
}

HeavyTimer& TimerMgr::GlobalHeavyTimer() {
    InitGlobalTimers();
    return *globalHeavyTimer_;
}

// Each call adds one more component to the object of its kind, so what is returned is not shared
// with earlier callers.
SimpleTimer& TimerMgr::CreateSimpleTimer() { return Group("SimpleTimers").AddComponent<SimpleTimer>(); }
Timer& TimerMgr::CreateTimer() { return Group("Timers").AddComponent<Timer>(); }
HeavyTimer& TimerMgr::CreateHeavyTimer() { return Group("HeavyTimers").AddComponent<HeavyTimer>(); }

// All three together, so that they always run in this order within a frame.
void TimerMgr::InitGlobalTimers() {
    if (!globalSimpleTimer_) globalSimpleTimer_ = CreateSimpleTimer();
    if (!globalTimer_) globalTimer_ = CreateTimer();
    if (!globalHeavyTimer_) globalHeavyTimer_ = CreateHeavyTimer();
}

SceneObject& TimerMgr::Group(const char* name) {
    SceneObject* group = Owner().Find(name);
    return group ? *group : SceneObject::Create(name, &Owner());
}

}  // namespace banyox
