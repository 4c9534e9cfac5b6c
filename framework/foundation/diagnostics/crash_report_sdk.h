// Configures and starts the crash reporter, which then collects crashes and error lines by itself.
#pragma once

#include <string>

namespace banyox {

struct CrashReportSDK {
    static constexpr bool IsUseCrashReport = true;

    static inline std::string AppIDForAndroid;
    static inline std::string AppIDForiOS;
    static inline std::string ChannelName;
    static inline std::string AppVersion;
    static inline std::string User;

    // Call before `Init`.
    static void SetInfo(std::string channelName, std::string appVersion, std::string user);
    // Does nothing off a phone, or when that platform's id is empty or contains "No".
    static void Init(std::string appIDForAndroid, std::string appIDForiOS = {});

    // The steps of `Init`, in order.
    static void InitSDKBefore();
    static void InitSDK();
    static void InitUser();
};

}  // namespace banyox
