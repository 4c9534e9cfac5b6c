/*
 * Keeps reference counts honest while bundles go away. Unloading is a cascade: a dropped bundle
 * leaves the dictionaries first, then releases its reference on each name recorded for it in
 * `dependencieDic`, and those left unwanted follow the same way. Names from outside are checked
 * against the manifest's list before a count is lowered; the internal steps take names as already
 * checked.
 */
#include "framework/resources/bundles/asset_bundle_mgr.h"

#include "framework/core/log/log_util.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/net/device/platform_util.h"
#include "platform/base/text.h"

namespace banyox {

void AssetBundleMgr::Dispose() {
    BaseMgr::Dispose();
    UnloadAllLoadedAB();
    loadReqDic.clear();
}

void AssetBundleMgr::InitAssetBundle(const Action& onComplete) {
    LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
    // Set before the manifest is read, since the manifest's own path is built from it.
    m_abLoadPath = PathUtil::PlatformDataPath();
    InitAssetBundleManifest();
    onComplete();
}

void AssetBundleMgr::InitAssetBundleManifest() {
    Guarded("AssetBundleMgr", [this] {
        // The manifest sits in a bundle named after the platform. If reading it throws,
        // `m_abPakList` keeps what it had, which is nothing on a first call.
        platform::Bundle bundle(GetFullLoadPath(PlatformUtil::PlatformName()));
        m_abManifest = platform::BundleManifest(bundle);
        m_abPakList = m_abManifest.Names();
    });
}

bool AssetBundleMgr::IsStaticAssetBundle(std::string_view name) const {
    return std::ranges::count(staticAssetBundleList, name) > 0;
}

std::optional<std::string> AssetBundleMgr::GetCheckABName(std::string_view name) const {
    std::string lowerName = platform::ToLower(name);
    if (std::ranges::count(m_abPakList, lowerName) > 0) return lowerName;
    LogUtil::LogErrorFormat("[AssetBundleMgr]GetCheckABPakName Error:{0}", lowerName);
    return std::nullopt;
}

// Without an entry in `dependencieDic` only the bundle itself has to be loaded.
AssetBundleMgr::Item AssetBundleMgr::GetLoadedAssetBundle(const std::string& name) const {
    const auto isLoaded = [this](const std::string& each) { return loadedABItemDic.contains(each); };
    const Names* needed = dependencieDic.Find(name);
    if (!isLoaded(name) || (needed && !std::ranges::all_of(*needed, isLoaded))) return nullptr;
    return loadedABItemDic.at(name);
}

std::vector<AssetBundleMgr::Item> AssetBundleMgr::GetLoadedABsInfo() const {
    std::vector<Item> items;
    for (const auto& entry : loadedABItemDic) items.push_back(entry.second);
    return items;
}

void AssetBundleMgr::UnloadAsset(std::string_view abName, bool isThorough) {
    if (const auto name = GetCheckABName(abName)) InternalUnloadAB(*name, isThorough);
}

void AssetBundleMgr::InternalUnloadAB(const std::string& abName, bool isThorough) {
    const Item item = GetLoadedAssetBundle(abName);
    if (!item) return;
    item->RemoveReferenced();
    if (IsUnwanted(*item)) UnloadAB(item, isThorough);
}

// Taken by value, so the item outlives its erasure from the dictionary and its name can still be
// read for the last step.
void AssetBundleMgr::UnloadAB(Item item, bool isThorough) {
    item->Unload(isThorough);
    loadedABItemDic.erase(item->abName);
    UnloadABAllDependencies(item->abName, isThorough);
}

void AssetBundleMgr::UnloadABAllDependencies(const std::string& abName, bool isThorough) {
    if (!dependencieDic.contains(abName)) return;
    // Copied and erased before the loop, because the calls below can come back here and change
    // `dependencieDic`. If A holds the only reference on B, unloading A takes B from 1 to 0 and B
    // goes too.
    const Names needed = dependencieDic.at(abName);
    dependencieDic.erase(abName);
    for (const std::string& name : needed) InternalUnloadAB(name, isThorough);
}

void AssetBundleMgr::UnloadEach(const std::vector<Item>& items) {
    for (const Item& item : items) {
        // It may have gone with an earlier one.
        if (loadedABItemDic.contains(item->abName)) UnloadAB(item, true);
    }
}

void AssetBundleMgr::UnloadNullReferenceAB() {
    // Works on a copy of the list, so erasing from `loadedABItemDic` does not disturb the loop.
    std::vector<Item> items = GetLoadedABsInfo();
    std::erase_if(items, [this](const Item& item) { return !IsUnwanted(*item); });
    UnloadEach(items);
}

void AssetBundleMgr::UnloadAllLoadedAB() {
    // Goes past counts, static marks and pending requests, unlike the other ways to unload.
    UnloadEach(GetLoadedABsInfo());
    LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

}  // namespace banyox
