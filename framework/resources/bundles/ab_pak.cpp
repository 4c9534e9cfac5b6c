/*
 * Turns an asset's path into the name of the bundle that holds it. The first folder selects a rule
 * from PakTypeDic, and the rule decides how much of the path goes into the name. Init has to run
 * before any lookup, since both tables start empty and a folder that is not found throws.
 */
#include "framework/resources/bundles/ab_pak.h"

#include "framework/core/app/app_const.h"

namespace banyox {

void ABPakConst::Init() {
    PakTypeDic = GetABAssetDic();
    OneSharedPakDic = GetOneSharedPakDic();
}

OrderedMap<std::string, ABBuildPakType> ABPakConst::GetABAssetDic() {
    using enum ABBuildPakType;
    OrderedMap<std::string, ABBuildPakType> rules;
    for (const char* folder : {Anim, Atlas, Data, Module, Prefab}) rules[folder] = Multi_Group;
    for (const char* folder : {Audio, Sprite, Texture, Video}) rules[folder] = Alone_ObjPath;
    for (const char* folder : {Effect, Frames, Skeleton}) rules[folder] = Alone_SecFolderPath;
    rules[DynamicFont] = Single_Group;
    // Taken from the other table, so every folder marked OneShared also has a bundle name for
    // GetABOneSharedPak to find.
    for (const auto& shared : GetOneSharedPakDic()) rules[shared.first] = OneShared;
    return rules;
}

OrderedMap<std::string, std::string> ABPakConst::GetOneSharedPakDic() {
    OrderedMap<std::string, std::string> bundles;
    for (const char* folder : {Shader, Material, StaticFont}) bundles[folder] = "shared/staticshared";
    bundles[EffectLib] = "shared/effectlibshared";
    return bundles;
}

namespace ABPakUtil {
namespace {

std::string BundleName(std::string_view assetPath) {
    const std::string folder = GetAssetConstPath(assetPath);
    switch (GetABBuildPakType(folder)) {
        case ABBuildPakType::OneShared: return GetABOneSharedPak(folder);
        case ABBuildPakType::Single_Group: return GetABSingleGroupPak(folder);
        case ABBuildPakType::Multi_Group: return GetABMultiGroupPak(folder, assetPath);
        case ABBuildPakType::Alone_ObjPath:
        // Both rules keep the full path, so the name still includes the asset's own part.
        case ABBuildPakType::Alone_SecFolderPath: return std::string(assetPath);
    }
    return {};
}

}  // namespace

std::string GetABPak(std::string_view assetPath) { return BundleName(assetPath) + AppConst::ABExtName; }

std::string GetAssetConstPath(std::string_view assetPath) {
    // Without a "/", find gives npos, and adding 1 wraps it to 0, so the result is empty.
    // "Audio/Bgm/a.mp3" gives "Audio/".
    return std::string(assetPath.substr(0, assetPath.find('/') + 1));
}

ABBuildPakType GetABBuildPakType(std::string_view assetConstPath) { return ABPakConst::PakTypeDic.at(assetConstPath); }

std::string GetABOneSharedPak(std::string_view assetConstPath) {
    return ABPakConst::OneSharedPakDic.at(assetConstPath);
}

std::string GetABSingleGroupPak(std::string_view assetConstPath) {
    // Drops the trailing "/" for the second half: "DynamicFont/" becomes
    // "DynamicFont/DynamicFont".
    return Format("{0}{1}", assetConstPath, assetConstPath.substr(0, assetConstPath.size() - 1));
}

std::string GetABMultiGroupPak(std::string_view assetConstPath, std::string_view assetPath) {
    // Searches behind the first folder. In "Prefab/Effect/Big/a.prefab" the search starts at 7 and
    // finds 13, giving "Prefab/Effect"; "Prefab/a.prefab" has no second "/" and throws.
    const size_t secondSlash = assetPath.find('/', assetConstPath.size());
    if (secondSlash == std::string_view::npos) throw Error(Format("\"{0}\" needs a second folder", assetPath));
    return std::string(assetPath.substr(0, secondSlash));
}

}  // namespace ABPakUtil
}  // namespace banyox
