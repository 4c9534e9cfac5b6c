/*
 * Picks the asset, login and web socket addresses from a table keyed by the channel type.
 * AfterInit reads the two candidate socket addresses and the override, so they must be set before
 * it runs.
 */
#include "framework/net/net_const.h"

#include "framework/core/app/app_const.h"
#include "framework/net/channel/channel.h"
#include "platform/base/build_settings.h"

namespace banyox {
namespace {

struct Endpoints {
    ChannelType channelType;
    const char* assetsPath;
    const char* serverListPath;
    bool usesTestServer;
};

constexpr Endpoints kEndpoints[] = {
    {ChannelType::LocalDebug, "/assets/debug/", "/Test/server_list.php", true},
    {ChannelType::NetCheck, "/assets/check/", "/LoginServer/server_list.php", false},
    {ChannelType::NetRelease, "/assets/release/", "/TapTest/server_list.php", false},
};

std::string OnAssetHost(const char* path) {
    return Format("http://{0}{1}", platform::build_settings::kAssetHost, path);
}

}  // namespace

void NetConst::AfterInit() {
    // A channel type without a row leaves all three addresses as they were.
    for (const Endpoints& endpoints : kEndpoints) {
        if (endpoints.channelType != AppConst::ChannelType) continue;
        AssetsWebUrl = OnAssetHost(endpoints.assetsPath);
        LoginWebUrl = OnAssetHost(endpoints.serverListPath);
        WebSocketUrl = endpoints.usesTestServer ? WebSocketTestUrl : WebSocketReleaseUrl;
    }
    // Comes after the table so that it wins for every channel type; the asset and login addresses
    // are not affected.
    if (!WebSocketUrlOverride.empty()) WebSocketUrl = WebSocketUrlOverride;
}

bool NetConst::IsNetAvailable() { return Channel::Current().isNetworkAvailable(); }

}  // namespace banyox
