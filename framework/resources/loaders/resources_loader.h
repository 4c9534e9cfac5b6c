// Loads from the built-in resources, at once or over frames. It keeps no cache.
#pragma once

#include "framework/core/app/app_obj_const.h"
#include "framework/core/singleton/singleton_component.h"
#include "framework/resources/loaders/asset_types.h"
#include "platform/assets/asset_catalog.h"

namespace banyox {

class ResourcesLoader final : public SingletonComponent<ResourcesLoader>, public TypedLoads {
public:
    std::string_view ParentRootName() const override { return AppObjConst::LoaderGoName; }

    void Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                 bool isSync) override;
    AssetPtr Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) override;

    // From the resource manager's texture bundle; throws while that has none.
    template <class T>
    std::shared_ptr<T> DecryptSyncLoad(const std::string& assetPath) {
        return std::dynamic_pointer_cast<T>(FetchDecrypted(assetPath, &platform::AssetCatalog::IsA<T>));
    }

private:
    static AssetPtr FetchDecrypted(const std::string& assetPath, AssetTypeTest type);
    static Routine AsyncLoad(ResLoadRequest request, AssetTypeTest type);
    static AssetPtr CheckAsset(AssetPtr asset, std::string_view path);
};

}  // namespace banyox
