// The loader of a screen, a view or a pool. What it loads synchronously stays in the dynamic cache until the next
// scene switch.
#pragma once

#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/res_mgr.h"
#include "platform/scene/component.h"

namespace banyox {

class DynamicAssetLoader final : public AssetLoader {
public:
    // Throws unless the path is in the dynamic cache.
    template <class T = platform::Asset>
    std::shared_ptr<T> GetInDynamicCache(const std::string& assetPath) const {
        return mgr->GetInDynamicCache<T>(assetPath);
    }

private:
    std::optional<AssetPtr> FindCached(const std::string& assetPath) const override {
        if (mgr->HasDynamicCache(assetPath)) return GetInDynamicCache(assetPath);
        return AssetLoader::FindCached(assetPath);
    }
    void OnFetched(const std::string& assetPath, const AssetPtr& asset) override {
        mgr->AddDynamicCache(assetPath, asset);
    }
};

// Releases a loader when its scene object is destroyed, though not at quit.
class DynamicAssetLoaderComponent final : public Component {
public:
    void Set(Handle<DynamicAssetLoader> newLoader) { loader = newLoader; }

private:
    void OnApplicationQuit() override { loader = nullptr; }
    void OnDestroy() override {
        if (loader) loader->Release();
    }

    Handle<DynamicAssetLoader> loader;
};

}  // namespace banyox
