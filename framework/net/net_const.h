// The network addresses of the build, chosen by its channel type, and the network-availability test.
#pragma once

#include <bit>
#include <string>

namespace banyox {

struct NetConst {
    static constexpr bool IsLittleEndian = std::endian::native == std::endian::little;

    // Set by the application before AfterInit.
    static inline std::string WebSocketReleaseUrl;
    static inline std::string WebSocketTestUrl;
    // When the program sets this, AfterInit takes it in place of either address above.
    static inline std::string WebSocketUrlOverride;

    // Chosen by AfterInit.
    static inline std::string AssetsWebUrl;  // Ends in "/".
    static inline std::string LoginWebUrl;
    static inline std::string WebSocketUrl;

    static inline std::string AppTcpHost;
    static inline int AppTcpPort = 0;
    static inline std::string GamePlayTcpHost;
    static inline int GamePlayTcpPort = 0;

    // Runs after AppConst::AfterInit, which settles the channel type.
    static void AfterInit();

    // What the SDK channel reports.
    static bool IsNetAvailable();
};

}  // namespace banyox
