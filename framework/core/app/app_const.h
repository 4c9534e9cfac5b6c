// The framework's build and run constants and switches.
#pragma once

#include <string>
#include <vector>

#include "framework/core/launch/app_info.h"

namespace banyox {

struct AppConst {
    static constexpr const char* FrameVersion = "3.0.0";
    static constexpr const char* CommonModuleVersion = "3.0.0";
    static constexpr bool IsResourcesMode_Default = true;
    static constexpr bool IsSyncLoadMode_Default = false;
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsShowNetDebugLog = false;
    static constexpr bool IsShowNetProtoDebugLog = true;
    static constexpr int EnabledFilterLogType = 7;  // Every kind of line.
    static constexpr bool IsRunInBG = true;
    static constexpr int SleepTimeoutMode = -1;  // The screen never dims.
    static constexpr int AntiAliasing = 0;
    static constexpr int FrameRate = 30;
    static constexpr int HighFrameRate = 60;
    static constexpr float HDViewScale = 0.85f;
    static constexpr int PPU = 100;  // Pixels per world unit.
    static constexpr const char* ABExtName = ".bytes";

    // `App::InitApplication` fills whichever of these two the game has left empty.
    static inline std::string PackageName;
    static inline std::string PackageVersion;
    static inline bool IsDebugVersion = true;  // Follows the SDK channel's debug flag.

    static inline std::string ConfigInternalVersion;  // Names the built-in tables.
    static inline std::string ConfigServerVersion;    // Names the server's copy; empty while there is none.

    static inline bool IsDevelopMode = true;  // Skips the version process.
    static inline bool IsDebugMode = true;
    static inline bool IsHotUpdateMode = false;
    static inline bool HasAssetPackage = true;

    static inline bool IsEnabledEngineProfiler = false;
    static inline bool IsEnableGUI = false;
    static inline bool IsEnableAssistAppProfiler = false;
    static inline bool IsEnableAssistAppConsole = false;
    static inline bool IsEnabledEngineDebugLog = true;
    static inline bool IsEnabledDebugLog = true;

    static inline float FrameRateTimestep = 0;

    // Set by `AfterInit`.
    static inline bool IsReleaseApp = false;
    static inline banyox::ChannelType ChannelType = banyox::ChannelType::LocalDebug;
    static inline std::vector<std::string> AppVersions;

    // Versions split at their dots; each starts as 0.0.0.
    static std::vector<std::string> DefaultAssetVersions;
    static std::vector<std::string> LocalAssetVersions;
    static std::vector<std::string> ServerAssetVersions;

    // Develop and debug mode on, hot update off.
    static void Init();
    // Takes the build's facts from the version manager, once the managers have started.
    static void AfterInit();
    // Call after each change of the target frame rate.
    static void UpdateFrameRate();
};

}  // namespace banyox
