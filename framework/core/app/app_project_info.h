// The application's identity. The game's main entry fills it before the
// application object starts.
#pragma once

#include <string>

namespace banyox {

struct AppProjectInfo_Frame {
    static inline std::string AppName;
    static inline std::string PackageName;
    static inline std::string AESKey;      // 16 ASCII characters.
    static inline std::string AESIVector;  // 16 ASCII characters.
    static inline std::string WebSocketUrl;
    static inline std::string WebSocketTestUrl;
    static inline std::string Domain;
    static inline std::string SDKApiPrefix;
    static inline std::string CrashReportAppIDForAndroid;
    static inline std::string CrashReportAppIDForiOS;
};

}  // namespace banyox
