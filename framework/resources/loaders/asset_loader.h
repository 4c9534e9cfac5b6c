// The loader of a scene or a feature. It looks in the static cache first, and records each path that it had to load so
// that its owner can drop them from that cache together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/resources/loaders/asset_types.h"

namespace banyox {

class ResMgr;

class AssetLoader : public Object, public TypedLoads {
public:
    AssetLoader();

    // Loads into the static cache unless the path is there. A missing asset is cached too, as null.
    template <class T = platform::Asset>
    std::shared_ptr<T> GetCache(const std::string& assetPath, UAssetType kind) {
        FillCache(assetPath, kind);
        return GetInCache<T>(assetPath);
    }
    // A new instance of the cached template; empty when that is missing.
    Handle<SceneObject> GetCacheSceneObject(const std::string& assetPath);
    // Throws unless the path is in the static cache.
    template <class T = platform::Asset>
    std::shared_ptr<T> GetInCache(const std::string& assetPath) const {
        return std::dynamic_pointer_cast<T>(CachedAsset(assetPath));
    }

    // Takes the recorded paths out of the static cache.
    void ClearCache();
    // Forgets the recorded paths; the caches keep what they have.
    void Release() { loadedPaths.clear(); }
    void Dispose() { Release(); }

    void Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                 bool isSync) final;
    AssetPtr Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) final;

protected:
    // None on a miss; a hit may be null.
    virtual std::optional<AssetPtr> FindCached(const std::string& assetPath) const;
    virtual void OnFetched(const std::string& /*assetPath*/, const AssetPtr& /*asset*/) {}

    Handle<ResMgr> mgr;

private:
    void FillCache(const std::string& assetPath, UAssetType kind);
    AssetPtr CachedAsset(const std::string& assetPath) const;

    std::vector<std::string> loadedPaths;
};

}  // namespace banyox
