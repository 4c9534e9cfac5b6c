/*
 * Tests the channel layer between game and phone SDK, and the HTTP manager. Calls on a channel are
 * checked by what the SDK recorded, and answers by the messages that come out of the dispatcher.
 * Both channel answers and HTTP results wait for a later frame, so tests run one before looking.
 * The HTTP tests replace the transport and never reach a real server.
 */
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/messages/channel_raw_msg.h"
#include "framework/net/http/http_mgr.h"
#include "platform/base/time.h"
#include "platform/render/texture.h"
#include "tests/support/net_fixture.h"

namespace banyox {
namespace {

using sandbox::SdkCall;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Channels : public test::NetFixture {
protected:
    // Listens to the whole range of message ids, so a message that shouldn't have been sent shows
    // up as well. Each is noted as its id and payload, such as "100 True".
    Channels() {
        for (MsgId id = 1; id <= ChannelRawMsg::OnHandlePurchase; ++id) {
            ChannelDispatcher::Instance().AddListener(id, BindUnowned([this, id](const Payload& payload) {
                                                          heard.push_back(Format("{0} {1}", id, payload.ToString()));
                                                      }));
        }
    }

    std::vector<std::string> heard;
};

TEST_F(Channels, TheDebugFlagChoosesTheChannelTypeAndTheAddresses) {
    NetConst::WebSocketReleaseUrl = "wss://release/";
    NetConst::WebSocketTestUrl = "wss://test/";
    for (const bool isDebug : {false, true}) {
        // The order matters: Init must see the new setting, and AfterInit chooses addresses from
        // what Init left behind.
        sdk.settings.debug = isDebug;
        Channel::Init();
        AppConst::ChannelType = AppInfoConst::ChannelType;
        NetConst::AfterInit();
        EXPECT_EQ(Channel::GetChannelId(), isDebug ? 0 : 2);
        EXPECT_EQ(AppConst::IsDebugVersion, isDebug);
        EXPECT_EQ(NetConst::WebSocketUrl, isDebug ? "wss://test/" : "wss://release/");
        EXPECT_THAT(NetConst::AssetsWebUrl, testing::EndsWith(isDebug ? "/assets/debug/" : "/assets/release/"));
    }
    // An override wins over both the release and the test address.
    NetConst::WebSocketUrlOverride = "ws://mine/";
    NetConst::AfterInit();
    EXPECT_EQ(NetConst::WebSocketUrl, "ws://mine/");
}

TEST_F(Channels, TheAndroidChannelCallsTheSdkUnderItsOwnNames) {
    BaseChannel& channel = Channel::Current();
    channel.showCenterBannerAdView();
    channel.hideCenterBannerAdView();
    channel.clickInAppBuyBtn("sku");
    // An empty configuration isn't passed on, so the list below has no call for it.
    channel.setAdConfig("");
    channel.setAdLimitConfig("{}");
    channel.onEventValue("key", 5, false);
    channel.onFBEvent("key", 1.5, "{}");
    channel.vibrate(20, 3);
    // Arguments reach the SDK as text, 1.5 as "1.5". The flag given to onEventValue isn't among
    // them.
    EXPECT_THAT(sdk.Calls(), ElementsAre(SdkCall{"showCenterBannerAd"}, SdkCall{"hideCenterBannerAd"},
                                         SdkCall{"clickInAppBtn", {"sku"}}, SdkCall{"setAdLimitConfig", {"{}"}},
                                         SdkCall{"onEventValue", {"key", "5"}},
                                         SdkCall{"onFBEvent", {"key", "1.5", "{}"}}, SdkCall{"vibrate", {"20", "3"}}));
    EXPECT_FALSE(log.Contains("友盟时长统计"));
}

TEST_F(Channels, CallbacksAreConvertedAndAMalformedFlagIsDropped) {
    sdk.Answer("shareSuccess", " TRUE ");
    // Not a flag, so no second message 100 follows. " TRUE " passed despite its spaces and
    // capitals.
    sdk.Answer("shareSuccess", "yes");
    sdk.Answer("networkStatusChanged", "");
    // Leaves no trace in the list below.
    sdk.Answer("updateAppLists", "unheard");
    sdk.SetNetworkAvailable(false);
    sdk.Answer("sendAdwords");
    sdk.Answer("onVideoAdClick", "network");
    test::RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("100 True", "102 False", "103 ", "205 network"));
}

TEST_F(Channels, TheStubAnswersOnALaterFrameAndKeepsItsId) {
    // Replaces the channel from the fixture with the base class, which answers requests itself.
    Channel::Init(std::make_unique<BaseChannel>());
    BaseChannel& stub = Channel::Current();
    stub.showVideoAd("video", 0);
    stub.showInterstitialAd("break");
    stub.share("{}");
    stub.googleLogin();
    // Nothing may be dispatched from inside the calls, so callers can finish before they hear an
    // answer.
    EXPECT_THAT(heard, IsEmpty());
    test::RunFrames(1);
    EXPECT_THAT(heard,
                ElementsAre("206 video", "200 break", "100 True", HasSubstr(R"("type":"google","id":"TestID")")));

    // The id is the clock's value in text. After the clock moves on by 60 the same text must come
    // back, so it is kept rather than computed again.
    EXPECT_EQ(stub.aid(), ToText(test::kStartTime));
    platform::WallClock::Shift(60);
    EXPECT_EQ(stub.aid(), ToText(test::kStartTime));
}

class Http : public testing::Test {
protected:
    Http() {
        // The transport reads the answer when a request reaches it and keeps a copy of that
        // request. A test must therefore set the answer before it sends.
        platform::Network::Instance().SetHttpTransport(
            platform::MakeHttpTransport([this](const platform::HttpRequest& request) {
                requests.push_back(request);
                return answer;
            }));
    }

    HttpMgr& http = HttpMgr::Instance();
    std::vector<platform::HttpRequest> requests;
    HttpResponse answer;
};

TEST_F(Http, OnlyA200ThatDoesNotSayErrorSucceeds) {
    // A pair holds a response and whether it counts as failed. Status 200 isn't enough, because
    // the body "error" also fails, and 204 fails despite being a success code in HTTP.
    const std::pair<HttpResponse, bool> cases[] = {
        {{200, "fine"}, false}, {{200, "error"}, true}, {{204, ""}, true}, {{0, "", "Timed out"}, true}};
    for (const auto& [response, isError] : cases) {
        answer = response;
        std::optional<bool> reported;
        http.Send("http://host/", BindUnowned([&](bool failed, const HttpResponse&) { reported = failed; }), 5, true);
        EXPECT_FALSE(reported);
        // The callback refers to a local of this round, so it has to run before the round ends.
        test::RunFrames(1);
        EXPECT_EQ(reported, isError) << response.code << response.body;
        EXPECT_EQ(requests.back().form, "=");
    }
}

TEST_F(Http, TheCacheKeepsTheFirstPictureAndNoFailure) {
    std::vector<int> widths;
    const auto download = [&] {
        http.DownTexture("http://host/head.png", BindUnowned([&](std::shared_ptr<platform::Texture> picture) {
                             // A failed download delivers a null picture, recorded as width 0.
                             widths.push_back(picture ? picture->Width() : 0);
                         }));
    };
    for (const std::string& body :
         {std::string("no picture"), platform::Bitmap(2, 1).EncodePng(), platform::Bitmap(3, 1).EncodePng()}) {
        answer = {200, body};
        // All three downloads start before a frame has run, so none finds a cached picture and
        // each makes its own request.
        download();
    }
    test::RunFrames(1);
    download();
    // The failure gives 0, then come widths 2 and 3. The last download gets the cached 2 without a
    // fourth request, and within the call itself, as no frame follows it.
    EXPECT_THAT(widths, ElementsAre(0, 2, 3, 2));
    EXPECT_EQ(requests.size(), 3u);
}

}  // namespace
}  // namespace banyox
