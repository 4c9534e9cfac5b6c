/*
 * Finishes a scene switch in routines that wait across frames and then report through the handler.
 */
#include "framework/core/scene/scene_switch_mgr.h"

#include "framework/core/flow/yield_const.h"
#include "framework/resources/res_mgr.h"

namespace banyox {
namespace {

// Both are taken by value, since the routine outlives the call that starts it and references would
// dangle.
Routine RunInitialLoad(SceneSwitchMgr::LoadCallBack loadHandler, Payload param) {
    co_await YieldConst::WaitForNextFrame;
    loadHandler(param);
}

Routine RunSwitch(SceneSwitchMgr::LoadCallBack loadHandler, Payload param) {
    co_await YieldConst::WaitFor100ms;
    ResMgr::Instance().UnloadNullReferenceAssets();
    ResMgr::Instance().ClearDynamicCache();
    const auto unloading = ResMgr::Instance().GCAssets(/*isSystemGC=*/true);
    // Suspends until the unloading has finished; only then does the scene hear that the switch is
    // complete.
    co_await unloading;
    loadHandler(param);
}

}  // namespace

void SceneSwitchMgr::SwitchInitialScene(int /*idx*/, LoadCallBack loadHandler, Payload param) {
    StartRoutine(RunInitialLoad(std::move(loadHandler), std::move(param)));
}

void SceneSwitchMgr::SwitchScene(int /*idx*/, LoadCallBack loadHandler, Payload param) {
    StartRoutine(RunSwitch(std::move(loadHandler), std::move(param)));
}

}  // namespace banyox
