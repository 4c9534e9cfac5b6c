/*
 * Checks the helpers shared across the game: email and date texts, balances, server answers and
 * downloaded pictures. The tests of the hub run on a started game, where new player rules are set
 * before Start and the server's effects show up only after the game has run for a while. Picture
 * tests replace the HTTP transport with a local function, so they decide which requests succeed
 * and can count them.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/module/module_mgr.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/common/check_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/date_utils.h"
#include "game/app/common/download_util.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/info/info_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/config/tables/reward_tables.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/net/network.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

TEST(CheckMgr, EmailAddresses) {
    const CheckMgr& check = CheckMgr::Instance();
    // Letters outside ASCII are accepted on both sides of the sign.
    for (const char* good : {"a@b.c", "first.last+tag@mail-host.example.org", "Ünal_9@bücher.de"})
        EXPECT_TRUE(check.IsEmail(good)) << good;
    for (const char* bad : {"", "a@b", "a..b@c.d", ".a@b.c", "a@b.c.", "a@b+c.d", "a@b@c.d", "a b@c.d"})
        EXPECT_FALSE(check.IsEmail(bad)) << bad;
    // Two very long parts without a dot must simply be refused. A matcher that recurses for each
    // character could run out of stack here.
    EXPECT_FALSE(check.IsEmail(std::string(1'000'000, 'a') + "@" + std::string(1'000'000, 'b')));
}

TEST(DateUtils, CountdownsAndLocalTime) {
    // 90061 seconds are one day, one hour, one minute and one second. The short form leaves the
    // day out, while the full form shows it and drops the seconds. Below an hour the full form
    // shows minutes and seconds.
    EXPECT_EQ(DateUtils::GetTimeDiff(90061), "01:01:01");
    EXPECT_EQ(DateUtils::GetTimeDiff(-1), "0");
    EXPECT_EQ(DateUtils::GetTimeDiffShowAll(90061), "1天01时01分");
    EXPECT_EQ(DateUtils::GetTimeDiffShowAll(61), "01分01秒");
    platform::WallClock::SetUtcOffsetSeconds(2 * 3600);
    EXPECT_EQ(DateUtils::ConvertDateTimeInt(DateUtils::GetTime(test::kStartTime)), test::kStartTime);
    // Seconds since local midnight: the start time is 12:00 UTC, which is 14:00 at the two-hour
    // offset.
    EXPECT_EQ(DateUtils::GetNowTimeStampFromZeroOClock(), 14 * 3600);
}

using Hub = test::Journey;

TEST_F(Hub, OnlyCoveredSpendsReachTheServer) {
    options.rules.newPlayer.diamonds = 30;
    options.rules.newPlayer.cash = 1.5;
    drive::Driver& game = Start();
    const CommonGlobal& hub = CommonGlobal::Instance();
    const auto row = rewardsMaxVOModel::Instance().GetFirstVO();
    // One more than the balance is refused, while all 30 diamonds may be spent. The cash spend
    // that equals its whole balance is refused here.
    EXPECT_FALSE(hub.RaiseDiamondForAlone(-31, *row, "cell"));
    EXPECT_FALSE(hub.RaiseUSDForAlone(-1.5f, *row, "cell", *row, "cell"));
    EXPECT_TRUE(hub.RaiseDiamondForAlone(-30, *row, "cell"));
    // An accepted spend does not touch the balance at once; it drops to 0 only after the game has
    // run.
    EXPECT_EQ(hub.Diamonds(), 30);
    game.Run(0.1);
    EXPECT_EQ(hub.Diamonds(), 0);
    EXPECT_EQ(hub.CashString(), "1.50");
}

TEST_F(Hub, RedeemOffersStepAtFiftyAndAHundredDollars) {
    Start();
    const CommonGlobal& hub = CommonGlobal::Instance();
    // At 100 diamonds to the dollar, 5000 are worth 50 dollars and 10000 are worth 100. One
    // diamond below a step still gives the lower offer, so 4999 gives 1.
    hub.LoginData().gifts_credit_exchange_rate = 100;
    for (const auto& [diamonds, dollars] : {std::pair{4999, 1}, {5000, 50}, {9999, 50}, {10000, 100}}) {
        PreferencesMgr::Instance().credit = diamonds;
        EXPECT_EQ(hub.RedeemUSD(), dollars) << diamonds;
    }
}

TEST_F(Hub, AnInfoAnswerChangesOnlyWhatItCarries) {
    options.rules.newPlayer.cash = 2;
    drive::Driver& game = Start();
    int switchChanges = 0;
    CtrlDispatcher::Instance().AddListener(CtrlMsg::Module_GiftSwitchChange, BindUnowned([&] { ++switchChanges; }));
    // The same answer is sent twice, but listeners are told once, because the second one changes
    // nothing.
    for (int i = 0; i < 2; ++i)
        WSNetMgr::Instance().OnReceiveText(R"({"type":"S2C_info","data":{"basic":{"gifts_switch":false}}})");
    WSNetMgr::Instance().OnReceiveText(R"({"type":"S2C_info","data":{"paypal_trial":{"is_got":true}}})");
    // Carries neither the switch nor the trial. The trial from the answer before must survive it,
    // and so must the cash.
    WSNetMgr::Instance().OnReceiveText(R"({"type":"S2C_info","data":{"gifts":[]}})");
    game.Run(0.1);
    EXPECT_EQ(switchChanges, 1);
    EXPECT_EQ(CommonGlobal::Instance().Cash(), 2);
    const S2C_info_data& kept = GetModel<InfoModel>().infoData;
    ASSERT_TRUE(kept.paypal_trial);
    EXPECT_TRUE(kept.paypal_trial->is_got);
}

// Serves "/<width>" as a picture that wide, and anything else as rubbish.
platform::HttpResponse ServePortrait(const platform::HttpRequest& request) {
    const auto width = platform::ParseNumber<int>(platform::Split(request.url, '/').back());
    // Rubbish is sent with a successful status, so it has to be caught when the picture is decoded
    // and not by the response code.
    return {.code = platform::kHttpOk, .body = width ? platform::Bitmap(*width, 1).EncodePng() : "rubbish"};
}

TEST_F(Hub, AHeadShowsOnlyThePictureLastAskedFor) {
    drive::Driver& game = Start();
    platform::Network::Instance().SetHttpTransport(platform::MakeHttpTransport(ServePortrait));
    CommonGlobal& hub = CommonGlobal::Instance();
    platform::ui::Loader recycled, broken, huge;
    hub.GetPlayerHead(recycled, "http://heads/7");
    // Replaces the request just made for the same head. The picture of width 7 may still arrive,
    // but must not be shown there.
    hub.GetPlayerHead(recycled, "");
    hub.GetPlayerHead(broken, "http://heads/rubbish");
    // A valid picture, yet 5000 pixels wide, and the head is expected to stay on the default.
    hub.GetPlayerHead(huge, "http://heads/5000");
    game.Run(0.2);
    for (const auto* head : {&recycled, &broken, &huge}) EXPECT_EQ(head->Url(), hub.GetDefaultHead());
    hub.GetPlayerHead(recycled, "http://heads/7");
    // Shown without running the game again, so the picture fetched for the earlier, replaced
    // request is reused.
    EXPECT_EQ(recycled.GetSprite()->Size().x, 7);
}

TEST_F(Hub, APictureIsFetchedOnceForAllWhoAskMeanwhileAndAgainAfterAFailure) {
    drive::Driver& game = Start();
    int requests = 0;
    // Captured by reference, so switching it on later changes the answers of the transport already
    // installed.
    bool isServing = false;
    platform::Network::Instance().SetHttpTransport(
        platform::MakeHttpTransport([&](const platform::HttpRequest& request) {
            ++requests;
            return isServing ? ServePortrait(request) : platform::HttpResponse{.code = 503};
        }));
    std::string answered;
    std::vector<DownloadUtil::SpritePtr> sprites;
    const auto ask = [&](const char* who) {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs, whereas the results are collected by reference.
        DownloadUtil::Instance().DownloadImage("http://heads/3",
                                               Bind(&game,
                                                    [&, who](const DownloadUtil::SpritePtr& sprite) {
                                                        answered += who;
                                                        sprites.push_back(sprite);
                                                    }),
                                               false);
    };
    ask("x");
    game.Run(0.2);
    EXPECT_EQ(requests, 1);
    // A failed request does not call back at all, so the asker hears nothing.
    EXPECT_EQ(answered, "");

    isServing = true;
    // All three ask before the game runs again, so they share one request, the second in total,
    // and are answered in the order they asked.
    for (const char* who : {"a", "b", "c"}) ask(who);
    game.Run(0.2);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(answered, "abc");
    ASSERT_TRUE(sprites.at(0));
    EXPECT_EQ(sprites.at(0)->Size().x, 3);
    // Everyone gets the same sprite object, not a copy for each.
    EXPECT_THAT(sprites, testing::Each(sprites.at(0)));
}

}  // namespace
}  // namespace tarvok
