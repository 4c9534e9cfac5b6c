/*
 * Holds each manager once, as an object handle, and casts it back to `IMgr` for every phase.
 */
#include "framework/core/singleton/global_mgr.h"

#include <algorithm>

#include "framework/core/log/log_util.h"

namespace banyox {

void GlobalMgr::AddMgr(IMgr& mgr) {
    const Handle<Object> object = Cast<Object>(mgr);
    if (std::ranges::find(allMgr, object) == allMgr.end()) allMgr.push_back(object);
}

void GlobalMgr::StartUp() {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    RunPhase(&IMgr::Init);
    RunPhase(&IMgr::StartUp);
    LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAllMgr() {
    RunPhase(&IMgr::DisposeBefore);
    RunPhase(&IMgr::Dispose);
    // Last, because the component managers live under this object.
    if (AppObjConst::ManagerGo) AppObjConst::ManagerGo->Destroy();
    allMgr.clear();
}

void GlobalMgr::Dispose() {
    Singleton::Dispose();
    allMgr.clear();
}

void GlobalMgr::RunPhase(void (IMgr::*phase)()) {
    // By index, so a manager added during a phase is still reached; one added during `StartUp`
    // gets `StartUp` but not `Init`.
    for (size_t i = 0; i < allMgr.size(); ++i) {
        if (allMgr[i]) (Cast<IMgr>(*allMgr[i]).*phase)();
    }
}

}  // namespace banyox
