// Which bundle an asset lies in. That follows from the first folder of its path; tools/baker/bundles.py packs by the
// same rules.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/prelude.h"

namespace banyox {

enum class ABBuildPakType {
    OneShared = 0,      // The folder goes into a bundle that it shares with others.
    Single_Group = 1,   // One bundle for the folder,
    Multi_Group = 2,    // for each of its sub-folders,
    Alone_ObjPath = 3,  // or for each asset.
    Alone_SecFolderPath = 4,
};

// The keys are first folders with their "/".
struct ABPakConst {
    static constexpr const char* Anim = "Anim/";
    static constexpr const char* Atlas = "Atlas/";
    static constexpr const char* Audio = "Audio/";
    static constexpr const char* Data = "Data/";
    static constexpr const char* Effect = "Effect/";
    static constexpr const char* Frames = "Frames/";
    static constexpr const char* DynamicFont = "DynamicFont/";
    static constexpr const char* Module = "Module/";
    static constexpr const char* Prefab = "Prefab/";
    static constexpr const char* Skeleton = "Skeleton/";
    static constexpr const char* Sprite = "Sprite/";
    static constexpr const char* Texture = "Texture/";
    static constexpr const char* Video = "Video/";
    static constexpr const char* Shader = "Shader/";
    static constexpr const char* Material = "Material/";
    static constexpr const char* StaticFont = "StaticFont/";
    static constexpr const char* EffectLib = "EffectLib/";

    static void Init();
    static OrderedMap<std::string, ABBuildPakType> GetABAssetDic();
    static OrderedMap<std::string, std::string> GetOneSharedPakDic();

    static inline OrderedMap<std::string, ABBuildPakType> PakTypeDic;
    static inline OrderedMap<std::string, std::string> OneSharedPakDic;
};

// These throw for a first folder that has no rule, and for a path that is too short for its rule.
namespace ABPakUtil {

// The bundle's file name, in the path's own case.
std::string GetABPak(std::string_view assetPath);
// The first folder; empty when there is none.
std::string GetAssetConstPath(std::string_view assetPath);
ABBuildPakType GetABBuildPakType(std::string_view assetConstPath);
std::string GetABOneSharedPak(std::string_view assetConstPath);
std::string GetABSingleGroupPak(std::string_view assetConstPath);
std::string GetABMultiGroupPak(std::string_view assetConstPath, std::string_view assetPath);

}  // namespace ABPakUtil
}  // namespace banyox
