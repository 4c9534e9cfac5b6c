/*
 * Puts the manager's shared cache in front of loading. A path found there is converted to the
 * wanted kind and answered at once; otherwise the manager loads it and the path is noted, so that
 * `ClearCache` can later drop what this loader brought in.
 */
#include "framework/resources/loaders/asset_loader.h"

#include "framework/resources/res_mgr.h"

namespace banyox {

AssetLoader::AssetLoader() : mgr(ResMgr::Instance()) {}

void AssetLoader::Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                          bool isSync) {
    // On a hit the callback runs before this returns, and the path is not noted, since this call
    // loaded nothing.
    if (const auto cached = FindCached(assetPath)) return callback(ConvertAsset(*cached, kind));
    mgr->Request(assetPath, kind, type, std::move(callback), isSync);
    // Noted once the request is made, without waiting for its callback.
    loadedPaths.push_back(assetPath);
}

AssetPtr AssetLoader::Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) {
    if (const auto cached = FindCached(assetPath)) return ConvertAsset(*cached, kind);
    AssetPtr asset = mgr->Fetch(assetPath, kind, type);
    loadedPaths.push_back(assetPath);
    OnFetched(assetPath, asset);
    return asset;
}

std::optional<AssetPtr> AssetLoader::FindCached(const std::string& assetPath) const {
    // The empty optional means not cached. A null asset in the cache still counts as found, so it
    // is not loaded again.
    if (!mgr->HasCache(assetPath)) return std::nullopt;
    return CachedAsset(assetPath);
}

void AssetLoader::FillCache(const std::string& assetPath, UAssetType kind) {
    // An existing entry is kept, and nothing is loaded for it.
    if (!mgr->HasCache(assetPath)) mgr->AddCache(assetPath, SyncLoadTypeAsset(assetPath, kind));
}

AssetPtr AssetLoader::CachedAsset(const std::string& assetPath) const { return mgr->GetInCache(assetPath); }

Handle<SceneObject> AssetLoader::GetCacheSceneObject(const std::string& assetPath) {
    return InstantiateAsset(GetCache(assetPath, UAssetType::Template));
}

void AssetLoader::ClearCache() {
    // Runs once for each noted load, so a path loaded twice is passed on twice.
    for (const std::string& path : loadedPaths) mgr->DelCache(path);
}

}  // namespace banyox
