// The framework's network side on the stand-in SDK, with the test playing the server over a fake socket.
#pragma once

#include <gmock/gmock.h>

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_global.h"
#include "framework/core/app/app_project_info.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "platform/base/build_settings.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "tests/support/fake_sockets.h"
#include "tests/support/support.h"

namespace test {

// Members are built before the constructor's body runs, so the fake sockets are in place before
// `net` is initialised. `log` is declared first and destroyed last, and so still hears the sockets
// being taken down.
class NetFixture : public testing::Test {
protected:
    using Event = platform::SocketEvent::Kind;

    NetFixture() {
        using Project = banyox::AppProjectInfo_Frame;
        Project::SDKApiPrefix = "tromek";
        // Both names come from the SDK's settings, so the two sides agree.
        Project::PackageName = banyox::AppConst::PackageName = sdk.settings.packageName;
        Project::AESKey = platform::build_settings::kAesKey;
        Project::AESIVector = platform::build_settings::kAesIv;
        banyox::NetConst::WebSocketUrl = "wss://server/";
        banyox::Channel::Init();
        net.Init();
    }

    void Connect() {
        ASSERT_TRUE(net.Connect());
        Raise(Event::Opened);
    }
    // Sets the flag directly: no login messages pass over the socket.
    void LogIn() {
        Connect();
        banyox::AppGlobal::IsLoginSucceed = true;
    }

    // Both run the frame that delivers it.
    void Raise(Event kind, std::string data = {}) {
        // Goes to the newest socket, so after a reconnect the old peer hears nothing. A socket
        // must have been opened before.
        sockets.Latest().Raise(kind, std::move(data));
        RunFrames(1);
    }
    void Receive(std::string json) { Raise(Event::Text, std::move(json)); }

    // The frames written since the last call.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent;
        // The exchange leaves `received` empty, which is why the next call returns just newer
        // frames. Their kind is dropped.
        for (auto& frame : std::exchange(sockets.Latest().received, {})) sent.push_back(std::move(frame.data));
        return sent;
    }

    LogCapture log;
    FakeSockets sockets;
    sandbox::DesktopSdk& sdk = sandbox::DesktopSdk::Install();
    banyox::WSNetMgr& net = banyox::WSNetMgr::Instance();
};

}  // namespace test
