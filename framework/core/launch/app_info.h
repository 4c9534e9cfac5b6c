// The build's application information, read once at launch from the built-in
// resources.
#pragma once

#include <cstdint>
#include <string>

namespace banyox {

enum class ChannelType { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };

struct AppInfoConst {
    static inline std::string AppName;
    // The SDK channel overwrites this with its own type when it starts.
    static inline banyox::ChannelType ChannelType = banyox::ChannelType::LocalDebug;
    static inline std::string ChannelName;
    static inline bool IsRelease = false;
    static inline std::string AppVersion;
    static inline std::int64_t BundleVersionCode = 0;
};

// Fills AppInfoConst. A missing resource, or a key that is absent or of another
// type, throws an error naming it.
struct AppInfoParser {
    static void Init() { InitAppInfoConst(); }
    static void InitDefine() { InitAppInfoConst(); }
    static void AfterInitDefine() {}
    static void InitAppInfoConst();
};

}  // namespace banyox
