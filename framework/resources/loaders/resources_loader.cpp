/*
 * Serves load requests from the platform's resource catalog, or from the decrypted texture bundle
 * held by ResMgr. A synchronous request goes through Fetch and answers inside the call; any other
 * becomes a routine that answers once the platform load is done. Each path logs a null asset in
 * CheckAsset.
 */
#include "framework/resources/loaders/resources_loader.h"

#include "framework/core/log/log_util.h"
#include "framework/resources/bundles/ab_decrypt_util.h"
#include "framework/resources/res_mgr.h"
#include "platform/assets/resources.h"

namespace banyox {

using platform::Resources;

void ResourcesLoader::Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type,
                              LoadedObjectFunc callback, bool isSync) {
    ResLoadRequest request{assetPath, isSync, kind, std::move(callback)};
    if (isSync) return request.OnLoaded(Fetch(assetPath, kind, type));
    StartRoutine(AsyncLoad(std::move(request), type));
}

AssetPtr ResourcesLoader::Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) {
    AssetPtr asset;
    Guarded("ResourcesLoader", [&] { asset = Resources::Catalog().Load(assetPath, type); });
    // Converted before the check, so a template without a sprite renderer is logged as null for a
    // Sprite load.
    return CheckAsset(ConvertAsset(std::move(asset), kind), assetPath);
}

AssetPtr ResourcesLoader::FetchDecrypted(const std::string& assetPath, AssetTypeTest type) {
    const ResMgr& mgr = ResMgr::Instance();
    if (!mgr.textureDecryptAB || !mgr.textureDecryptABMap) throw Error("There is no texture bundle");
    // The map turns the asset path into the bundle's own path.
    return CheckAsset(mgr.textureDecryptAB->Load(mgr.textureDecryptABMap->pathMapDict.at(assetPath), type), assetPath);
}

// The request is held by value, since its path and callback are needed after the wait.
Routine ResourcesLoader::AsyncLoad(ResLoadRequest request, AssetTypeTest type) {
    const auto loading = Resources::LoadAsync(request.assetPath, type);
    co_await loading;
    request.OnLoaded(CheckAsset(loading->Result(), request.assetPath));
}

AssetPtr ResourcesLoader::CheckAsset(AssetPtr asset, std::string_view path) {
    if (!asset) LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", path);
    return asset;
}

}  // namespace banyox
