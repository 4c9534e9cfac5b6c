/*
 * Keeps assets by path in two separate caches, gives out the shared loader, and passes typed loads
 * on to `ResourcesLoader` with their arguments unchanged. Both caches follow the same rules, and
 * removing a path that is absent is logged, not thrown. The start-up steps announce their end
 * through the application's dispatcher.
 */
#include "framework/resources/res_mgr.h"

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/resources/bundles/ab_pak.h"
#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/loaders/load_pipeline_mgr.h"
#include "framework/resources/loaders/resources_loader.h"
#include "framework/resources/media/audio_mgr.h"
#include "framework/resources/media/graphics_mgr.h"
#include "platform/assets/bundle.h"
#include "platform/assets/resources.h"
#include "platform/base/immortal.h"
#include "platform/ui/packages.h"

namespace banyox {
namespace {

// A type of its own for `platform::Immortal`, through which the static functions reach the one
// loader without a `ResMgr` instance.
struct SharedLoader {
    Owned<AssetLoader> loader;
};

// Reports done from the start, so that a caller can await `GCAssets` like any other operation.
struct FinishedOperation final : platform::AsyncOperation {
    bool IsDone() const override { return true; }
};

// Copies the keys, so the result stays valid when the cache changes later.
std::vector<std::string> PathsOf(const OrderedMap<std::string, AssetPtr>& cache) {
    std::vector<std::string> paths;
    for (const auto& entry : cache) paths.push_back(entry.first);
    return paths;
}

}  // namespace

AssetLoader& ResMgr::Loader() {
    Owned<AssetLoader>& loader = platform::Immortal<SharedLoader>().loader;
    // Also makes a new loader after `DisposeLoader`, so callers must not keep a reference across
    // that call.
    if (!loader) loader = Create<AssetLoader>();
    return *loader;
}

void ResMgr::DisposeLoader() { platform::Immortal<SharedLoader>().loader.reset(); }

void ResMgr::Dispose() {
    BaseMgr::Dispose();
    DisposeLoader();
    // The table of permanent assets is not touched here; only the two caches are emptied.
    assetsCacheDict.clear();
    ClearDynamicCache();
}

// Nothing has to be prepared for the built-in resources, so sending the message is the whole step.
void ResMgr::InitAssets() { AppDispatcher::Instance().Dispatch(AppMsg::System_AssetsInitComplete); }

void ResMgr::InitPermanentAssets() {
    LoadPipelineMgr::Instance().LoadPermanentAssets(
        permanentAssetDict, Bind(this, [] {
            // Graphics and audio are initialised before the message goes out, so whatever listens
            // for it can count on both.
            GraphicsMgr::Instance().InitPermanentGraphics();
            AudioMgr::Instance().InitPermanentAudioClip();
            AppDispatcher::Instance().Dispatch(AppMsg::System_PermanentAssetsInitComplete);
        }));
}

void ResMgr::AddCache(std::string_view path, AssetPtr asset) {
    // A second asset for the same path is dropped without a log; to replace one, call `DelCache`
    // first.
    if (!HasCache(path)) assetsCacheDict[path] = std::move(asset);
}

void ResMgr::AddDynamicCache(std::string_view path, AssetPtr asset) {
    if (!HasDynamicCache(path)) assetsDynamicCacheDict[path] = std::move(asset);
}

void ResMgr::DelCache(std::string_view path) {
    // `erase` returns how many entries it removed, so zero means that the path was not there.
    if (!assetsCacheDict.erase(path)) LogUtil::LogErrorFormat("[ResMgr]Del Cache Asset Is Null:{0}", path);
}

void ResMgr::DelDynamicCache(std::string_view path) {
    if (!assetsDynamicCacheDict.erase(path))
        LogUtil::LogErrorFormat("[ResMgr]Del Dynamic Asset Cache Is Null:{0}", path);
}

std::vector<std::string> ResMgr::GetCacheAssetsInfo() const { return PathsOf(assetsCacheDict); }
std::vector<std::string> ResMgr::GetDynamicAssetsCacheInfo() const { return PathsOf(assetsDynamicCacheDict); }

void ResMgr::AddUIPackage(std::string_view path) { platform::ui::Packages::Add(path); }
void ResMgr::AddUIPackage(platform::Bundle& bundle) {
    for (const std::string& path : bundle.Catalog().Paths({}, "package")) {
        platform::ui::Packages::Add(bundle.Catalog(), path);
    }
}

std::string ResMgr::GetABPakName(std::string_view assetPath) { return ABPakUtil::GetABPak(assetPath); }

ResMgr::PakAndAssetName ResMgr::GetPakAndAssetName(std::string_view assetPath) {
    // The name is what follows the last slash, extension included: "ui/icons/gold.png" gives
    // "gold.png". Without a slash, `rfind` returns `npos`, which wraps to 0 when 1 is added, so
    // the whole path is taken.
    return {GetABPakName(assetPath), std::string(assetPath.substr(assetPath.rfind('/') + 1))};
}

void ResMgr::UnloadAssetObj(const platform::Asset& asset) { platform::Resources::Unload(asset); }

std::shared_ptr<platform::AsyncOperation> ResMgr::GCAssets(bool /*isSystemGC*/) {
    platform::Resources::UnloadUnused();
    return std::make_shared<FinishedOperation>();
}

void ResMgr::Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                     bool isSync) {
    ResourcesLoader::Instance().Request(assetPath, kind, type, std::move(callback), isSync);
}

AssetPtr ResMgr::Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) {
    return ResourcesLoader::Instance().Fetch(assetPath, kind, type);
}

}  // namespace banyox
