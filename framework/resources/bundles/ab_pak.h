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
