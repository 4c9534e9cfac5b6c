// Loads assets out of bundles, each bundle once and after those it needs. Balance every request with
// `AssetBundleMgr::UnloadAsset`. A request that cannot be served is logged and completes with none.
//
//   AssetBundleLoader::Instance().From("prefab/effect.bytes").LoadTemplate("BigFlash", callback);
#pragma once

#include "framework/core/app/app_obj_const.h"
#include "framework/core/singleton/singleton_component.h"
#include "framework/resources/bundles/asset_bundle_mgr.h"

namespace banyox {

class AssetBundleLoader final : public SingletonComponent<AssetBundleLoader> {
public:
    // The typed loads, by asset name, from one bundle.
    class Source final : public TypedLoads {
    public:
        explicit Source(std::string abName) : abName_(std::move(abName)) {}

        void Request(const std::string& assetName, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                     bool isSync) override;
        AssetPtr Fetch(const std::string& assetName, UAssetType kind, AssetTypeTest type) override;

    private:
        std::string abName_;
    };

    std::string_view ParentRootName() const override { return AppObjConst::LoaderGoName; }

    Source From(std::string abName) const { return Source(std::move(abName)); }

    // Requests for one bundle are served in the order they came.
    void LoadAsset(std::string_view abName, ABLoadRequest request);
    AssetPtr SyncLoadAsset(std::string_view abName, const std::string& assetName, AssetTypeTest type);
    void SyncLoadAssetBundle(const std::string& abName);

    // These two go past the books: no dependencies and no count.
    std::shared_ptr<platform::Bundle> SyncLoadSingleAB(const std::string& abName) const;
    template <class T>
    std::shared_ptr<T> SyncLoadAssetFormAB(const std::string& abName, const std::string& assetName) const {
        const auto bundle = SyncLoadSingleAB(abName);
        return std::static_pointer_cast<T>(Take(bundle.get(), abName, assetName, &platform::AssetCatalog::IsA<T>));
    }

private:
    static AssetBundleMgr& Mgr() { return AssetBundleMgr::Instance(); }
    static AssetPtr Take(platform::Bundle* bundle, const std::string& abName, const std::string& assetName,
                         AssetTypeTest type);
    static AssetPtr TakeCounted(AssetBundleItem& item, const std::string& assetName, AssetTypeTest type);

    AssetPtr SyncGetAssetBundle(const std::string& abName, const std::string& assetName, AssetTypeTest type);
    Routine OnGetAssetBundle(std::string abName);
    Routine OnLoadAssetBundle(std::string abName);
    // Opens the file and enters it in the books, unless it is there already or lacks one that it needs.
    void Enter(const std::string& abName);
};

}  // namespace banyox
