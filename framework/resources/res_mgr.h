// The resource manager: the static and the dynamic asset cache, the permanent assets and the shared loader. It only
// stores; the asset loaders decide when the caches are read, filled and emptied. Its own typed loads go past them.
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton/base_mgr.h"
#include "framework/resources/loaders/asset_types.h"

namespace platform {
class AsyncOperation;
class Bundle;
}  // namespace platform

namespace banyox {

class AssetLoader;
struct ABDecryptMap;

class ResMgr final : public BaseMgr<ResMgr>, public TypedLoads {
public:
    static constexpr bool IsResourcesMode = true;  // Every load goes to the built-in resources.
    static constexpr bool IsSyncMode = false;
    static constexpr bool IsUseEncryptTexture = false;

    // Created on first use.
    static AssetLoader& Loader();
    static void DisposeLoader();

    void Dispose() override;

    // Start-up. Each ends with its application message.
    void InitAssets();
    void InitPermanentAssets();
    void SetPermanentAssets(AssetTable table) { permanentAssetDict = std::move(table); }
    const AssetTable& GetPermanentAssets() const { return permanentAssetDict; }

    // The caches. The first asset stored under a path stays, even a null one. Reading an absent path throws.
    bool HasCache(std::string_view path) const { return assetsCacheDict.contains(path); }
    void AddCache(std::string_view path, AssetPtr asset);
    void DelCache(std::string_view path);
    template <class T = platform::Asset>
    std::shared_ptr<T> GetInCache(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(assetsCacheDict.at(path));
    }
    Handle<SceneObject> GetInCacheSceneObject(std::string_view path) const {
        return InstantiateAsset(GetInCache(path));
    }
    std::vector<std::string> GetCacheAssetsInfo() const;

    bool HasDynamicCache(std::string_view path) const { return assetsDynamicCacheDict.contains(path); }
    void AddDynamicCache(std::string_view path, AssetPtr asset);
    void DelDynamicCache(std::string_view path);
    void ClearDynamicCache() { assetsDynamicCacheDict.clear(); }
    template <class T = platform::Asset>
    std::shared_ptr<T> GetInDynamicCache(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(assetsDynamicCacheDict.at(path));
    }
    std::vector<std::string> GetDynamicAssetsCacheInfo() const;

    void AddUIPackage(std::string_view path);
    void AddUIPackage(platform::Bundle& bundle);

    // Where an asset lies on the bundle path.
    struct PakAndAssetName {
        std::string abPakName;
        std::string assetName;
    };
    static std::string GetABPakName(std::string_view assetPath);
    static PakAndAssetName GetPakAndAssetName(std::string_view assetPath);

    // What `ResourcesLoader::DecryptSyncLoad` reads; for a build that sets `IsUseEncryptTexture` to fill.
    std::shared_ptr<ABDecryptMap> textureDecryptABMap;
    std::shared_ptr<platform::Bundle> textureDecryptAB;

    // The built-in resources need neither of these two hooks.
    void Unload(std::string_view /*path*/) {}
    void UnloadNullReferenceAssets() {}
    void UnloadAssetObj(const platform::Asset& asset);
    // Frees every asset that nothing refers to; await the result. There is no collector for `isSystemGC` to run.
    std::shared_ptr<platform::AsyncOperation> GCAssets(bool isSystemGC);

    void Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                 bool isSync) override;
    AssetPtr Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) override;

private:
    AssetTable permanentAssetDict;
    OrderedMap<std::string, AssetPtr> assetsCacheDict;
    OrderedMap<std::string, AssetPtr> assetsDynamicCacheDict;
};

}  // namespace banyox
