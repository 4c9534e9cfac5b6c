/*
 * Drives the channel service against a sandbox SDK whose outcomes the tests choose, then checks
 * three outlets: the callback answers, the SDK's recorded calls and events, and the messages sent
 * to the server. Most cases log in with Start, ask for something, and let simulated seconds or
 * frames pass before looking, because results may arrive later than the call. Reading the sent
 * messages with TakeSent also empties the list, so each check covers what came since the last one.
 */
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/messages/app_msg.h"
#include "framework/net/channel/firebase_user_info.h"
#include "game/app/messages/channel_msg.h"
#include "game/config/common_vo_static.h"
#include "game/services/ads/ad_global.h"
#include "game/services/purchases/in_app_ctrl.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "sandbox/sdk/overlay/sdk_overlay.h"
#include "tests/game/services/services_fixture.h"

namespace tarvok {
namespace {

using sandbox::SdkCall;
using sandbox::VideoOutcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ChannelMgrTest : public ServicesFixture {
protected:
    ChannelMgrTest() {
        // Showing and hiding the wait screen are two separate messages. The flag keeps the latest
        // of them, so a wait screen that is never closed leaves it true.
        AppDispatcher::Instance().AddListener(AppMsg::UI_DisplayWaitTimeUI, BindUnowned([this] { isWaiting = true; }));
        AppDispatcher::Instance().AddListener(AppMsg::UI_HideWaitUI, BindUnowned([this] { isWaiting = false; }));
    }

    std::vector<bool> answers;
    // Answers are collected in order and not overwritten, so a second answer to one request shows
    // up as an extra element.
    const Callback<bool> record = BindUnowned([this](bool answer) { answers.push_back(answer); });
    bool isWaiting = false;
};

// Four shows give four answers: watched to the end, closed early by a tap, failed, and not loaded.
// Just the first is true, and just the first sends the ad event to the server.
TEST_F(ChannelMgrTest, AVideoAnswersOnceWhateverHappens) {
    Start();
    login.isNewUser = true;
    channel.ShowVideoAd(record);
    EXPECT_TRUE(isWaiting);
    test::RunSeconds(4);
    EXPECT_THAT(TakeSent(), ElementsAre(HasSubstr(R"("C2S_ad_event","data":{"sdk":"sandbox","type":"video")")));

    login.isNewUser = false;
    channel.ShowVideoAd(record);
    platform::Input::PostTap(sandbox::SdkOverlay::CloseButtonPosition());
    test::RunSeconds(4);

    sdk.settings.video = VideoOutcome::Fails;
    channel.ShowVideoAd(record);
    test::RunFrames(2);
    EXPECT_EQ(sdk.Overlay().Toast(), ChannelMgr::VideoAdFailedInfo);

    sdk.settings.video = VideoOutcome::NotLoaded;
    channel.ShowVideoAd(record);
    EXPECT_EQ(sdk.Overlay().Toast(), ChannelMgr::VideoAdLoadingInfo);
    EXPECT_FALSE(isWaiting);
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
    // Three play events for four requests and a single completion. The prefix new_user_ follows
    // login.isNewUser at the time of the show.
    EXPECT_THAT(sdk.Events(),
                ElementsAre("new_user_video_ad_play", "new_user_video_ad_complete", "video_ad_play", "video_ad_play"));
}

// The callback records before it throws, so the answer counts even though the error follows. The
// later onVideoAdClosed for the same video must then find nobody left to answer.
TEST_F(ChannelMgrTest, AnAnswerThatThrowsStillClosesTheWaitScreenAndIsNotRepeated) {
    Start();
    // Silent leaves the SDK without an outcome of its own, so the test decides when the rewarded
    // and closed answers arrive.
    sdk.settings.video = VideoOutcome::Silent;
    channel.ShowVideoAd(BindUnowned([this](bool answer) {
        record(answer);
        throw Error("broken");
    }));
    sdk.Answer("onVideoAdRewarded");
    test::RunFrames(1);
    EXPECT_FALSE(isWaiting);
    sdk.Answer("onVideoAdClosed");
    test::RunFrames(1);
    EXPECT_THAT(answers, ElementsAre(true));
}

// No login is needed here. The loading state is reported when it changes: false at first and true
// once a video is there. Three preload calls in all 31 seconds show that asking stops after the
// load.
TEST_F(ChannelMgrTest, AMissingVideoIsAskedForUntilItIsLoaded) {
    sdk.settings.video = VideoOutcome::NotLoaded;
    channel.StartBindVideoAdState(record);
    test::RunSeconds(11);
    sdk.settings.video = VideoOutcome::Plays;
    test::RunSeconds(20);
    EXPECT_EQ(sdk.CountCalls("preLoadVideoAd"), 3);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ChannelMgrTest, InterstitialsFollowTheServersChance) {
    Start();
    // With an empty basic the chance is unset, and this call gives neither an ad nor an answer.
    // The single true expected further down belongs to the second call.
    channel.ShowClosePanelInterstitialAd(record);
    login.loginData->basic->IDP = 50;
    int passed = 0;
    for (int i = 0; i < 1000; ++i) passed += channel.CanShowInterstitial();
    // At 50 percent, 1000 draws have a standard deviation of about 16, so a margin of 60 is nearly
    // four deviations and a chance failure is rare.
    EXPECT_NEAR(passed, 500, 60);

    login.loginData->basic->IDP = 101;
    channel.ShowClosePanelInterstitialAd(record);
    test::RunSeconds(3);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(sdk.Events(), ElementsAre("interstitial_ad_show"));

    AdGlobal::Instance().Init();
    AdGlobal::Instance().ShowAdInterstitial(AdInterstitialType::backHome, record);
    EXPECT_THAT(answers, ElementsAre(true, false)) << "the table has no rows";
}

// Of the four durations just 60 seconds is sent: 60000 ms equals the limit, which is included.
// Zero, a clock set back by one second, and 61000 ms send nothing.
TEST_F(ChannelMgrTest, ATimedEventIsSentOnlyWithinItsRange) {
    for (const int seconds : {0, 60, 61, -1}) {
        channel.StartStatisticTimeEvent("wait");
        platform::WallClock::Shift(seconds);
        channel.EndStatisticTimeEvent("wait", 60000, true);
        platform::WallClock::Shift(2);
        // The very high limit would let this through if the timing were still open. Nothing is
        // sent, so the first End finishes the timing even when it rejects the duration.
        channel.EndStatisticTimeEvent("wait", 1e9, true);
    }
    EXPECT_THAT(sdk.Calls(), ElementsAre(SdkCall{"onEventValue", {"wait", "60000"}}));
}

TEST_F(ChannelMgrTest, SharesSignInsAndTheReferrerAreRelayed) {
    Start(R"({"basic":{},"conf":{"share_links":{"whatsapp":"w/","more":"m/"}}})");
    AppCommonVOStatic::ShareContentWhiteList = "Play {0} with {1} ";
    // The code contains braces on purpose: it is put into {1} and appended to each link, and must
    // come out unchanged instead of being read as another placeholder.
    channel.Share("{A}", true);
    EXPECT_EQ(sdk.Calls().front().args.at(0),
              R"({"whatsapp":"Play tarvok with {A} w/{A}","more":"Play tarvok with {A} m/{A}"})");

    FirebaseUserInfo signIn;
    ChannelDispatcher::Instance().AddListener(ChannelMsg::OnLoginBindToken, BindUnowned([&](const Payload& payload) {
                                                  signIn = payload.As<FirebaseUserInfo>();
                                              }));
    Channel::Current().facebookLogin();
    // The referrer must reach the server although the login is marked as not done, and it goes out
    // after the SDK has answered.
    AppGlobal::IsLoginSucceed = false;
    channel.SendAdwords();
    sdk.settings.installReferrer = "poster";
    sdk.Answer("sendAdwords");
    test::RunFrames(2);
    EXPECT_EQ(std::pair(signIn.isSuccess, signIn.type.value_or("")), std::pair(true, std::string("facebook")));
    EXPECT_THAT(TakeSent(), ElementsAre(R"({"type":"C2S_adwords","data":{"referrer":"poster"}})"));
}

TEST_F(ChannelMgrTest, ARepeatingPushCountsFromMidnight) {
    Start();
    channel.SendPush("daily", "Come back", "", 1, 9, 30, 60);
    // The test clock starts at noon, so twelve hours back is midnight. The start is one day, nine
    // hours and thirty minutes later, 120600 seconds after midnight; the end is 15 days after it.
    const int64_t midnight = test::kStartTime - 12 * 3600;
    const Json push = Json::Parse(TakeSent().at(0))["data"];
    EXPECT_EQ(push["start"].AsInt64(), midnight + 86400 + 9 * 3600 + 30 * 60);
    EXPECT_EQ(push["end"].AsInt64(), midnight + 1296000);
    EXPECT_TRUE(push["title"].IsNull());
}

TEST_F(ChannelMgrTest, APurchaseIsPolledFiveTimesAndItemsAreConsumedOnceTheGameRuns) {
    InAppCtrl& shop = ModuleMgr::Instance().Add<InAppCtrl>();
    const std::string basic =
        R"({"basic":{"IAP_items":[{"id":"iap_a","count":2},{"id":"iap_b","count":0},{"id":"vip","count":1}]}})";
    const std::string consumption = R"({"type":"C2S_consume_IAP_item","data":{"productId":"iap_a","count":2}})";
    const std::string infoAnswer = R"({"type":"S2C_info","data":)" + basic + "}";
    Start(basic);
    Receive(infoAnswer);
    // Owned items are left alone until Game_Start. After that, iap_a is consumed with its count of
    // 2, while iap_b with count 0 and vip produce no request.
    EXPECT_THAT(TakeSent(), IsEmpty());
    Announce(CtrlMsg::Game_Start);
    Receive(infoAnswer);
    EXPECT_THAT(TakeSent(), ElementsAre(consumption, consumption));

    shop.InAppBuy("iap_a");
    test::RunSeconds(20);
    EXPECT_EQ(sdk.CountCalls("queryPurchaseHistory"), 5);
    shop.InAppBuy("iap_a");
    test::RunSeconds(3);
    Receive(R"({"type":"S2C_consume_IAP_item"})");
    test::RunSeconds(20);
    // One query more than before: the server's consume answer after three seconds ends the polling
    // of the second purchase, which would otherwise go on to five.
    EXPECT_EQ(sdk.CountCalls("queryPurchaseHistory"), 6);
}

}  // namespace
}  // namespace tarvok
