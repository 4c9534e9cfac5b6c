// The books of the bundle path: the manifest, the loaded bundles and their reference counts. `AssetBundleLoader` loads
// and raises the counts; this lowers them and unloads. Call `InitAssetBundle` before the first load.
//
// A bundle counts one reference for each asset request it served, and one for each loaded bundle that needs it.
#pragma once

#include <optional>

#include "framework/core/singleton/base_mgr.h"
#include "framework/resources/loaders/asset_types.h"
#include "platform/assets/bundle.h"

namespace banyox {

class AssetBundleItem {
public:
    AssetBundleItem(std::string name, std::shared_ptr<platform::Bundle> bundle, bool isStatic)
        : abName(std::move(name)), IsStatic(isStatic), assetBundle(std::move(bundle)) {}

    // Null once unloaded.
    const std::shared_ptr<platform::Bundle>& GetAssetBundle() const { return assetBundle; }
    void AddReferenced() { ++Referenced; }
    void RemoveReferenced() { --Referenced; }
    bool CanUnload() const { return !IsStatic && Referenced <= 0; }
    // Assets are shared, so one that somebody still holds outlives its bundle either way.
    void Unload(bool /*unloadAllLoadedObjects*/) { assetBundle.reset(); }

    std::string abName;
    int Referenced = 0;
    bool IsStatic;

private:
    std::shared_ptr<platform::Bundle> assetBundle;
};

struct ABLoadRequest : ResLoadRequest {
    std::string assetName;
    AssetTypeTest inLoadType = nullptr;
};

class AssetBundleMgr final : public BaseMgr<AssetBundleMgr> {
public:
    using Item = std::shared_ptr<AssetBundleItem>;
    using Names = std::vector<std::string>;

    void Dispose() override;

    // A manifest that cannot be read is logged; every name is then refused.
    void InitAssetBundle(const Action& onComplete);
    void InitAssetBundleManifest();

    // For bundles loaded from now on: only `UnloadAllLoadedAB` unloads a static one.
    void AddStaticAssetBundle(std::string name) { staticAssetBundleList.push_back(std::move(name)); }
    bool IsStaticAssetBundle(std::string_view name) const;

    // The name as the manifest has it, in lower case; none, with an error line, when it is not there.
    std::optional<std::string> GetCheckABName(std::string_view name) const;
    // Null unless the bundle and all it needs are loaded.
    Item GetLoadedAssetBundle(const std::string& name) const;
    std::string GetFullLoadPath(const std::string& name) const { return m_abLoadPath + name; }
    Names GetABAllDependencies(const std::string& name) const { return m_abManifest.AllDependencies(name); }
    std::vector<Item> GetLoadedABsInfo() const;

    // Balances one asset request.
    void UnloadAsset(std::string_view abName, bool isThorough);
    void UnloadNullReferenceAB();
    void UnloadAllLoadedAB();

private:
    friend class AssetBundleLoader;

    bool IsUnwanted(const AssetBundleItem& item) const { return item.CanUnload() && !loadReqDic.contains(item.abName); }
    void InternalUnloadAB(const std::string& abName, bool isThorough);
    void UnloadAB(Item item, bool isThorough);
    void UnloadABAllDependencies(const std::string& abName, bool isThorough);
    void UnloadEach(const std::vector<Item>& items);

    std::string m_abLoadPath;
    platform::BundleManifest m_abManifest;
    Names m_abPakList;
    OrderedMap<std::string, Names> dependencieDic;  // Those that each loaded bundle holds a reference on.
    OrderedMap<std::string, Item> loadedABItemDic;
    OrderedMap<std::string, std::vector<ABLoadRequest>> loadReqDic;
    Names staticAssetBundleList;
};

}  // namespace banyox
