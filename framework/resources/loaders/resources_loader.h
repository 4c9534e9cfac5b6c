// Loads from the built-in resources, at once or over frames. It keeps no cache.
#pragma once

#include "framework/core/app/app_obj_const.h"
#include "framework/core/singleton/singleton_component.h"
#include "framework/resources/loaders/asset_types.h"

namespace banyox {

class ResourcesLoader final : public SingletonComponent<ResourcesLoader>, public TypedLoads {
public:
    std::string_view ParentRootName() const override { return AppObjConst::LoaderGoName; }

    void Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                 bool isSync) override;
    AssetPtr Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) override;

private:
    static Routine AsyncLoad(ResLoadRequest request, AssetTypeTest type);
    static AssetPtr CheckAsset(AssetPtr asset, std::string_view path);
};

}  // namespace banyox
