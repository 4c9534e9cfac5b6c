/*
 * Serves asset requests from bundles, either within the call or through a routine that spreads the
 * work over frames. The manager holds the shared books: loaded bundles, their dependencies, and a
 * queue of waiting requests for each bundle. Both ways open files through Enter, dependencies
 * first, and both take one reference on the bundle for each request they serve from it.
 */
#include "framework/resources/bundles/asset_bundle_loader.h"

#include "framework/core/log/log_util.h"

namespace banyox {

void AssetBundleLoader::Source::Request(const std::string& assetName, UAssetType kind, AssetTypeTest type,
                                        LoadedObjectFunc callback, bool isSync) {
    Instance().LoadAsset(abName_, {{{}, isSync, kind, std::move(callback)}, assetName, type});
}

AssetPtr AssetBundleLoader::Source::Fetch(const std::string& assetName, UAssetType kind, AssetTypeTest type) {
    return ConvertAsset(Instance().SyncLoadAsset(abName_, assetName, type), kind);
}

void AssetBundleLoader::LoadAsset(std::string_view abName, ABLoadRequest request) {
    const auto name = Mgr().GetCheckABName(abName);
    // An unknown bundle completes with null inside this call, even for an asynchronous request, so
    // a callback must be ready to run before LoadAsset returns.
    if (!name) return request.OnLoaded(nullptr);
    if (request.isSyncMode) return request.OnLoaded(SyncGetAssetBundle(*name, request.assetName, request.inLoadType));
    // Has to be read before the next line, where operator[] creates the queue. Read afterwards it
    // would be true every time, and no routine would ever start.
    const bool isBeingServed = Mgr().loadReqDic.contains(*name);
    Mgr().loadReqDic[*name].push_back(std::move(request));
    if (!isBeingServed) StartRoutine(OnGetAssetBundle(*name));
}

AssetPtr AssetBundleLoader::SyncLoadAsset(std::string_view abName, const std::string& assetName, AssetTypeTest type) {
    const auto name = Mgr().GetCheckABName(abName);
    return name ? SyncGetAssetBundle(*name, assetName, type) : nullptr;
}

AssetPtr AssetBundleLoader::SyncGetAssetBundle(const std::string& abName, const std::string& assetName,
                                               AssetTypeTest type) {
    SyncLoadAssetBundle(abName);
    // The load itself returns nothing, so its success shows only in the books. On failure no
    // reference is taken.
    if (const auto item = Mgr().GetLoadedAssetBundle(abName)) return TakeCounted(*item, assetName, type);
    LogUtil::LogErrorFormat("[AssetBundleLoader]SyncGetAssetBundle Error: {0}", abName);
    return nullptr;
}

void AssetBundleLoader::SyncLoadAssetBundle(const std::string& abName) {
    // Enter refuses a bundle whose own dependencies are not loaded yet, so this relies on the list
    // naming each one after those it needs.
    for (const std::string& needed : Mgr().GetABAllDependencies(abName)) Enter(needed);
    Enter(abName);
}

// Takes the name by value, because the routine outlives the call that started it.
Routine AssetBundleLoader::OnGetAssetBundle(std::string abName) {
    co_await OnLoadAssetBundle(abName);
    const auto item = Mgr().GetLoadedAssetBundle(abName);
    if (!item) LogUtil::LogErrorFormat("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete {0}", abName);

    // The queue may grow meanwhile, or go with its manager.
    for (size_t served = 0;; ++served) {
        co_await platform::NextFrame{};
        const auto* queue = Mgr().loadReqDic.Find(abName);
        if (!queue) {
            LogUtil::LogErrorFormat("[AssetBundleLoader]OnGetAssetBundle Error: LoadReqs Is Null {0}", abName);
            co_return;
        }
        // A copy, because the callback may ask for the same bundle again, and the growing queue
        // could move its elements.
        const ABLoadRequest request = queue->at(served);
        Guarded("AssetBundleLoader",
                [&] { request.OnLoaded(item ? TakeCounted(*item, request.assetName, request.inLoadType) : nullptr); });
        queue = Mgr().loadReqDic.Find(abName);
        // Counts the queue afresh after each callback. If the only request adds another one, the
        // size is now 2 while served + 1 is 1, so the loop goes on and serves it too.
        if (!queue || served + 1 == queue->size()) break;
    }
    // Nothing waits between the last check and this line, so no request can slip in and be lost.
    // Once the queue is gone, the next request starts a new routine.
    Mgr().loadReqDic.erase(abName);
}

// A file a frame. Whoever comes to a shared dependency first opens it for all.
Routine AssetBundleLoader::OnLoadAssetBundle(std::string abName) {
    const AssetBundleMgr::Names dependencies = Mgr().GetABAllDependencies(abName);
    for (const std::string& needed : dependencies) {
        // Skips bundles that are already open, so they do not cost a frame.
        if (Mgr().loadedABItemDic.contains(needed)) continue;
        co_await platform::NextFrame{};
        Enter(needed);
    }
    // A sweep in one of those frames may have taken a dependency again.
    SyncLoadAssetBundle(abName);
}

void AssetBundleLoader::Enter(const std::string& abName) {
    AssetBundleMgr& mgr = Mgr();
    const auto isLoaded = [&mgr](const std::string& name) { return mgr.loadedABItemDic.contains(name); };
    AssetBundleMgr::Names dependencies = mgr.GetABAllDependencies(abName);
    // Makes repeated calls harmless: a loaded bundle returns here, before its dependencies could
    // be counted again. A missing dependency also returns without a message, and callers notice it
    // when they look the bundle up.
    if (isLoaded(abName) || !std::ranges::all_of(dependencies, isLoaded)) return;
    auto bundle = SyncLoadSingleAB(abName);
    if (!bundle) return;

    // Done only after the file has opened, so a failure leaves the counts alone. Each dependency
    // gains one reference per bundle that needs it, not per asset: ten assets from a bundle with
    // two dependencies add ten to the bundle and one to each dependency.
    for (const std::string& needed : dependencies) mgr.loadedABItemDic.at(needed)->AddReferenced();
    // Must follow the loop above, since the move empties the list.
    if (!dependencies.empty()) mgr.dependencieDic[abName] = std::move(dependencies);
    mgr.loadedABItemDic[abName] =
        std::make_shared<AssetBundleItem>(abName, std::move(bundle), mgr.IsStaticAssetBundle(abName));
}

std::shared_ptr<platform::Bundle> AssetBundleLoader::SyncLoadSingleAB(const std::string& abName) const {
    std::shared_ptr<platform::Bundle> bundle;
    // The pointer stays null unless the constructor finishes, and Enter and Take both test for
    // that.
    Guarded("AssetBundleLoader", [&] { bundle = std::make_shared<platform::Bundle>(Mgr().GetFullLoadPath(abName)); });
    return bundle;
}

AssetPtr AssetBundleLoader::TakeCounted(AssetBundleItem& item, const std::string& assetName, AssetTypeTest type) {
    // Counted before the load and kept even if the asset turns out to be missing, so a null result
    // from an open bundle must be balanced as well.
    item.AddReferenced();
    return Take(item.GetAssetBundle().get(), item.abName, assetName, type);
}

AssetPtr AssetBundleLoader::Take(platform::Bundle* bundle, const std::string& abName, const std::string& assetName,
                                 AssetTypeTest type) {
    AssetPtr asset;
    if (bundle) Guarded("AssetBundleLoader", [&] { asset = bundle->Load(assetName, type); });
    if (!asset) LogUtil::LogErrorFormat("[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}", abName, assetName);
    return asset;
}

}  // namespace banyox
