// Loads a table of assets into the static cache, a few a frame: a scene's preload set, or the permanent assets.
#pragma once

#include "framework/core/singleton/base_mgr.h"
#include "framework/resources/loaders/asset_types.h"

namespace banyox {

class AssetLoader;

class LoadPipelineMgr final : public BaseMgr<LoadPipelineMgr> {
public:
    using VoidPreLoadDelegate = Callback<int /*loaded*/, int /*total*/>;

    void Init() override;

    // One runs at a time, and an id runs once until it is unloaded; a refused request logs an error and calls nobody.
    // An empty table completes inside the call.
    void PreLoad(int preLoadId, AssetLoader& loader, const AssetTable& preLoadAssetDict,
                 VoidPreLoadDelegate onPreLoadCB, Action onPreLoadComplete);
    void UnloadPreLoad(int preLoadId);
    int GetCurrPreLoadId() const { return currPreLoadId; }

    // Through the shared loader; it may run beside a preload.
    void LoadPermanentAssets(const AssetTable& permanentAssets, Action onAllLoadPermanentComplete);

private:
    void LoadAll(AssetLoader& loader, const AssetTable& table, VoidPreLoadDelegate onProgress, Action onComplete);
    static Routine IssueLoads(Handle<AssetLoader> loader, AssetTable table, int loadsPerFrame,
                              Callback<const std::string&, const AssetPtr&> onArrival);

    OrderedMap<int, Handle<AssetLoader>> preLoaderDic;
    bool isPreLoading = false;
    int frameMaxLoadCount = 1;
    int currPreLoadId = 0;
};

}  // namespace banyox
