// The data folders and the framework's fixed file locations. Every folder ends in "/".
#pragma once

#include <string>

namespace banyox {

namespace PathUtil {

// Writable, and kept between runs.
std::string RawDataPath();
// Where the application lies.
std::string ProjectPath();
// Read-only data shipped with the application.
std::string StreamingAssetsPath();

// The root of the asset bundles: the shipped folder in develop mode, otherwise the writable one.
std::string DataPath();
// "www/android/"
std::string PlatformSubDataPath();
std::string PlatformDataPath();

// The same folders behind "file:///".
std::string FileProtoStreamingAssetsPath();
std::string FileProtoPlatformDataPath();

}  // namespace PathUtil

struct PathConst {
    static constexpr const char* WssGameConfigFilePrefix = "W";
    static constexpr const char* ReceivedLog = "_Received.log";
    static constexpr const char* UnhandledLog = "_Unhandled.log";

    static std::string ConfigDir() { return PathUtil::RawDataPath() + "Data/Config/"; }
    static std::string OperationConfigPath() { return ConfigDir() + "OperationConfig.bytes"; }
    static std::string LogDir() { return PathUtil::RawDataPath() + "Log/"; }

    // Empty until the login finds or writes a downloaded configuration.
    static inline std::string WssGameConfigPath;
};

}  // namespace banyox
