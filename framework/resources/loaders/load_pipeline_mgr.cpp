/*
 * Spreads the loading of an asset table over frames and puts each arrival into the static cache.
 * LoadAll starts a routine that issues the requests, while a callback counts arrivals and reports
 * progress. PreLoad adds a busy flag and remembers the loader under its id, so that UnloadPreLoad
 * can later drop what that loader recorded.
 */
#include "framework/resources/loaders/load_pipeline_mgr.h"

#include "framework/core/app/device_const.h"
#include "framework/core/flow/step_routine_mgr.h"
#include "framework/core/flow/yield_const.h"
#include "framework/core/log/log_util.h"
#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/res_mgr.h"

namespace banyox {

void LoadPipelineMgr::Init() { frameMaxLoadCount = AppUtil::GetPreMaxLoadCount(); }

void LoadPipelineMgr::PreLoad(int preLoadId, AssetLoader& loader, const AssetTable& preLoadAssetDict,
                              VoidPreLoadDelegate onPreLoadCB, Action onPreLoadComplete) {
    if (isPreLoading) return LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
    if (preLoaderDic.contains(preLoadId))
        return LogUtil::LogErrorFormat("[LoadPipelineMgr]Error:Repeat PreLoad {0}", preLoadId);
    LogUtil::LogFormat("[LoadPipelineMgr]PreLoad: {0}", preLoadId);
    // An empty table completes inside LoadAll, so it leaves no busy flag or loader behind and its
    // id can be used again at once.
    if (!preLoadAssetDict.empty()) {
        currPreLoadId = preLoadId;
        isPreLoading = true;
        preLoaderDic[preLoadId] = loader;
    }
    LoadAll(loader, preLoadAssetDict, std::move(onPreLoadCB), Bind(this, [this, preLoadId, onPreLoadComplete] {
                LogUtil::LogFormat("[LoadPipelineMgr]AllPreLoadComplete: {0}", preLoadId);
                // Cleared before the callback, so that the callback may itself start the next
                // preload.
                isPreLoading = false;
                onPreLoadComplete();
            }));
}

void LoadPipelineMgr::UnloadPreLoad(int preLoadId) {
    // ClearCache has to come first, because it works from the recorded paths that Release forgets.
    if (const Handle<AssetLoader>* loader = preLoaderDic.Find(preLoadId); loader && *loader) {
        (*loader)->ClearCache();
        (*loader)->Release();
    }
    preLoaderDic.erase(preLoadId);
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetTable& permanentAssets, Action onAllLoadPermanentComplete) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    LoadAll(ResMgr::Loader(), permanentAssets, {}, Bind(this, [onAllLoadPermanentComplete] {
                LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
                onAllLoadPermanentComplete();
            }));
}

void LoadPipelineMgr::LoadAll(AssetLoader& loader, const AssetTable& table, VoidPreLoadDelegate onProgress,
                              Action onComplete) {
    if (table.empty()) return onComplete();
    const auto onArrival = [onProgress, onComplete, total = static_cast<int>(table.size()), arrived = 0](
                               const std::string& path, const AssetPtr& asset) mutable {
        // A null asset is cached and counted too, so a missing one does not hold back completion.
        ResMgr::Instance().AddCache(path, asset);
        onProgress(++arrived, total);
        if (arrived == total) onComplete();
    };
    StepRoutineMgr::Instance().StartRoutine(IssueLoads(loader, table, frameMaxLoadCount, Bind(this, onArrival)));
}

// The table is taken by value because the routine runs on after the caller has returned.
Routine LoadPipelineMgr::IssueLoads(Handle<AssetLoader> loader, AssetTable table, int loadsPerFrame,
                                    Callback<const std::string&, const AssetPtr&> onArrival) {
    co_await YieldConst::WaitForFrameEnd;
    int issued = 0;
    for (const auto& [path, kind] : table) {
        // With loadsPerFrame at 3, it waits before entries 0, 3 and 6, so seven entries go out as
        // 3, 3 and 1. The value must not be zero, as it is a divisor.
        if (issued++ % loadsPerFrame == 0) co_await YieldConst::WaitForFrameEnd;
        // The path is copied into the callback, which may run after the routine and its table are
        // gone.
        loader->LoadTypeAsset(path, kind,
                              BindUnowned([onArrival, path = path](const AssetPtr& asset) { onArrival(path, asset); }));
    }
}

}  // namespace banyox
