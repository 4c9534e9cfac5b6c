/*
 * Checks the lobby, the bar of balances above it and the settings, mostly by tapping controls and
 * reading their texts. Lobby, TopBar and Settings are one fixture under three names, so they
 * differ only in how the tests are grouped. Where no button leads to a state, a test writes the
 * preferences or sends a message through the dispatchers, and the windows are expected to follow.
 * Launch options and server rules are set before Start, because they describe the run that is
 * about to begin.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/ui/widgets.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

using platform::ui::Button;
using testing::Contains;

using Lobby = test::Journey;
using TopBar = test::Journey;
using Settings = test::Journey;

constexpr auto kDiamonds = "BasicInfoUI/com_Info/text_diamond";
constexpr auto kHeadline = "BasicInfoUI/com_Info/btn_redeemTitle";
// High enough to light the redeem dot and to bring up the headline.
constexpr int kEnoughToRedeem = 1'000'000;

CommonGlobal& Common() { return CommonGlobal::Instance(); }
PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

// Counts a message for as long as it lives.
struct Heard final : Object, Subscriber {
    template <class Dispatcher>
    Heard(Dispatcher& dispatcher, MsgId id) {
        // The handler holds the address of this object, so a copy would go on counting in the
        // original. Create it before the action whose message it should catch.
        Listen(dispatcher, id, Bind(this, [this] { ++count; }));
    }
    int count = 0;
};

TEST_F(Lobby, FollowsProgressAndStartsTheLevelOnATouchThroughTheToast) {
    drive::Driver& game = Start();
    Prefs().SetLevel(2);
    Prefs().SetMax_score(25);
    // The lobby writes a full-width colon, while the level window writes a plain one, so the
    // expected texts cannot be shared between them.
    EXPECT_EQ(game.Text("MainUI/text_level"), "LEVEL：2");
    EXPECT_EQ(game.Text("MainUI/text_score"), "SCORE：25");
    // The jump button belongs to debug launches, and this is a normal one.
    EXPECT_FALSE(game.IsShown("MainUI/btn_levelJump"));

    const Heard play(CtrlDispatcher::Instance(), CtrlMsg::Play_Game);
    Common().ShowTips("IN THE WAY");
    // The touch lands on the toast itself and has to pass through it to the start area beneath.
    game.TapAt(game.Get("TipsUI/com_tipContent").GlobalCenter());
    game.WaitClosed("MainUI");
    EXPECT_EQ(play.count, 1);
    game.Run(3);
}

TEST_F(Lobby, TheMenuReachesEveryFeature) {
    drive::Driver& game = Start();
    EXPECT_FALSE(game.CanTap("MainUI/com_setting/btn_invite"));
    game.Tap("MainUI/com_setting/btn_menu");
    // Only the first entry names its type, and the braces after it are converted to the same pair.
    // Each message must be the one its button sends.
    for (const auto& [button, openMsg] : {std::pair{"btn_wakeup", UICtrlMsg::C_OpenWakeUpUI},
                                          {"btn_exchange", UICtrlMsg::C_OpenRedeemUI},
                                          {"btn_invite", UICtrlMsg::C_OpenInviteUI},
                                          {"btn_lottery", UICtrlMsg::C_OpenRaffleUI},
                                          {"btn_activity", UICtrlMsg::ActivityUI_Open}}) {
        // Unheard by its own controller, so that the lobby stays uncovered.
        UICtrlDispatcher::Instance().Clear();
        // Made after Clear, which would have removed this listener along with the others.
        const Heard open(UICtrlDispatcher::Instance(), openMsg);
        game.Tap(Format("MainUI/com_setting/{0}", button));
        EXPECT_EQ(open.count, 1) << button;
    }
}

TEST_F(Lobby, TheMenusDotStaysLitAfterItsCauseHasGone) {
    drive::Driver& game = Start();
    const auto& menu = game.Get<platform::ui::Panel>("MainUI/com_setting");
    const auto& redeem = game.Get<platform::ui::Panel>("MainUI/com_setting/btn_exchange");
    // Each row gives the diamonds, then the two dots expected. In the last row the balance is back
    // at 0 and the redeem dot is out, but the menu's dot is still 1.
    for (const auto& [diamonds, redeemDot, menuDot] : {std::tuple{0, 0, 0}, {kEnoughToRedeem, 1, 1}, {0, 0, 1}}) {
        Prefs().UpdateCredit(diamonds);
        // The dots do not have to follow at once, so they get a little over two seconds.
        game.Run(2.1);
        EXPECT_EQ(redeem.GetController("cont_exchange").SelectedIndex(), redeemDot);
        EXPECT_EQ(menu.GetController("cont_redPoint").SelectedIndex(), menuDot);
    }
}

TEST_F(Lobby, AJumpBackAlsoClearsTheCardBalance) {
    // The jump controls depend on this option, which has to be set before the launch.
    options.launch.debug = true;
    drive::Driver& game = Start();
    Prefs().SetTotalGooglePlayCardReward(5);
    // Going to 9 keeps the balance of 5. The next two entries, a number too large for a 32-bit int
    // and a letter, change nothing. Going from 9 back to 3 sets the balance to 0.
    for (const auto& [typed, level, balance] :
         {std::tuple{"9", 9, 5.f}, {"99999999999", 9, 5.f}, {"x", 9, 5.f}, {"3", 3, 0.f}}) {
        game.Get("MainUI/input_level").SetText(typed);
        game.Tap("MainUI/btn_levelJump");
        EXPECT_EQ(Prefs().Level(), level) << typed;
        EXPECT_EQ(Prefs().TotalGooglePlayCardReward(), balance) << typed;
    }
}

TEST_F(Lobby, OneToastShowsAtATime) {
    drive::Driver& game = Start();
    Common().ShowTips("FIRST");
    // Dropped rather than queued, since the first toast is still up.
    Common().ShowTips("SECOND");
    EXPECT_EQ(game.Text("TipsUI/com_tipContent/text_content"), "FIRST");
    game.WaitClosed("TipsUI");
    // A number where a text belongs gives an empty toast, not a failure.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTipsUI, 7);
    EXPECT_EQ(game.Text("TipsUI/com_tipContent/text_content"), "");
    game.WaitClosed("TipsUI");
}

TEST_F(TopBar, AFlightCountsUpAndTheTrueBalancesFollowIt) {
    drive::Driver& game = Start();
    bool hasCounted = false;
    Common().ShowRewardAni(RewardType::diamond, 10, 35, Bind(&game, [&] { hasCounted = true; }));
    // These are the true balances. While the flight lasts they are held back, so the text still
    // reads 10, the start of the count.
    Prefs().UpdateCredit(77);
    Prefs().UpdateUSD(1.5);
    EXPECT_EQ(game.Text(kDiamonds), "10");
    game.WaitUntil("the count-up", [&] { return hasCounted; });
    EXPECT_EQ(game.Text(kDiamonds), "35");
    // The icon's origin is converted to root coordinates, so that it can be compared with the
    // position of a flying diamond.
    const Vec2 icon = game.Get("BasicInfoUI/com_Info/img_diamonds").LocalToRoot({0, 0});
    EXPECT_LT(glm::distance(game.Get("RewardTransitionUI/gld_reward7").Position(), icon), 1);

    // The count ends at the 35 it was given. Only the closing of the window brings in the real 77.
    game.WaitClosed("RewardTransitionUI");
    EXPECT_EQ(game.Text(kDiamonds), "77");
    EXPECT_EQ(game.Text("BasicInfoUI/com_Info/text_cash"), "1.50");
}

// The older count stops writing, but its callback, which often moves its caller on, still runs.
TEST_F(TopBar, ANewerCountUpTakesTheTextFromTheOlder) {
    drive::Driver& game = Start();
    // Collects the callbacks in the order they run, so one string proves both the order and that
    // each ran once.
    std::string finished;
    Common().ShowRewardAni(RewardType::diamond, 0, 100, Bind(&game, [&] { finished += "older"; }));
    // Short enough that the first count is still running when the second begins.
    game.Run(0.3);
    Common().ShowRewardAni(RewardType::diamond, 10, 20, Bind(&game, [&] { finished += "newer"; }));
    game.WaitUntil("the older count's end", [&] { return !finished.empty(); });
    EXPECT_EQ(finished, "older");
    // The older count ends at 100, so a text of at most 20 shows that it no longer writes.
    EXPECT_LE(std::stoi(game.Text(kDiamonds)), 20);
    // One flight has ended but the newer is still under way, so the shared status must stay set
    // until the window closes.
    EXPECT_TRUE(CommonConst::RewardAniStatus());
    game.WaitClosed("RewardTransitionUI");
    EXPECT_FALSE(CommonConst::RewardAniStatus());
    EXPECT_EQ(finished, "oldernewer");
}

TEST_F(TopBar, TheHeadlineRestsForTwelveHoursAfterATouch) {
    drive::Driver& game = Start();
    EXPECT_FALSE(game.IsShown(kHeadline));
    Prefs().UpdateCredit(kEnoughToRedeem);
    game.Tap(kHeadline);
    // The headline is judged again when the balance is updated, so the same amount is sent once
    // more.
    Prefs().UpdateCredit(kEnoughToRedeem);
    EXPECT_FALSE(game.IsShown(kHeadline));
    // Moves the stored touch back by 43,200 seconds instead of letting the game run for twelve
    // hours.
    Prefs().SetLastRedeemTitleTime(Prefs().LastRedeemTitleTime() - 12 * 60 * 60);
    Prefs().UpdateCredit(kEnoughToRedeem);
    EXPECT_TRUE(game.IsShown(kHeadline));
}

TEST_F(TopBar, WithoutGiftsOnlyDiamondsShowAndLeadToInvitations) {
    options.rules.giftsSwitch = false;
    drive::Driver& game = Start();
    for (const char* balance : {"btn_cash", "btn_gpCard", "btn_ppCard", "com_candy"}) {
        EXPECT_FALSE(game.IsShown(Format("BasicInfoUI/com_Info/{0}", balance))) << balance;
    }
    EXPECT_FALSE(game.IsShown("MainUI/btn_xmas"));
    // In this mode the referral window is up after the launch and has to be closed before the bar
    // can be used.
    game.Tap("ReferralCodeUI/btn_close");
    game.Tap("BasicInfoUI/com_Info/btn_diamond");
    game.Wait("InviteUI");
}

TEST_F(Lobby, TheCongratulationWaitsToArriveAndAnswersOnce) {
    drive::Driver& game = Start();
    int answers = 0;
    Common().ShowCongratulateView(CommonGlobal::kDiamondsPicture, 1000, CommonGlobal::kDiamondsText,
                                  Bind(&game, [&] { ++answers; }));
    EXPECT_EQ(game.Text("CommonCongratulationUI/text_content"), "You've got 1000 Diamonds");
    // The button must not answer while the window is still arriving.
    EXPECT_FALSE(game.CanTap("CommonCongratulationUI/btn_get"));
    game.Tap("CommonCongratulationUI/btn_get");
    // A second tap must not run the callback again, because a reward may hang on it.
    game.Tap("CommonCongratulationUI/btn_get");
    EXPECT_EQ(answers, 1);
}

TEST_F(Settings, SoundIsRememberedButMusicStartsOff) {
    EarlierRun([&] {
        Start().Tap("MainUI/btn_head");
        // Each tap flips its setting: music goes from off to on, sound from on to off.
        Game().Tap("SettingUI/btn_music");
        Game().Tap("SettingUI/btn_sound");
        EXPECT_TRUE(AudioMgr::Instance().IsOpenBGM());
        EXPECT_FALSE(AudioMgr::Instance().IsOpenEffect());
    });
    StartPastRaffle().Tap("MainUI/btn_head");
    // Both buttons end up unselected for different reasons: music was turned on but starts off
    // again, while sound was turned off and stays so.
    EXPECT_FALSE(Game().Get<Button>("SettingUI/btn_music").IsSelected());
    EXPECT_FALSE(Game().Get<Button>("SettingUI/btn_sound").IsSelected());
}

TEST_F(Settings, SigningInDisablesItsButton) {
    drive::Driver& game = Start();
    game.Tap("MainUI/btn_head");
    game.Tap("SettingUI/btn_signin");
    game.Tap("LoginUI/btn_googleLogin");
    // Signing in takes time after the tap, so the button is looked up and checked again until it
    // is disabled.
    game.WaitUntil("the sign-in", [&] { return !game.Get("SettingUI/btn_signin").IsEnabled(); });
    EXPECT_THAT(game.Sdk().Events(), Contains("login_click_times"));
}

TEST_F(Settings, FiveStarsLeadToTheStoreAndFewerToFeedback) {
    drive::Driver& game = Start();
    game.Tap("MainUI/btn_head");
    // Stars are counted from 0, so 3 is the fourth star and leads to feedback, while 4 is the
    // fifth and leads to the store.
    for (const auto& [star, popup, button, call] : {std::tuple{3, "FeedBackUI", "btn_feedback", "feedback"},
                                                    {4, "FullRateUI", "btn_rateUs", "openAppInGooglePlay"}}) {
        game.Tap("SettingUI/btn_rateUs");
        game.Tap(Format("RateUsUI/list_star/{0}", star));
        EXPECT_FALSE(game.IsOpen("RateUsUI"));
        game.Tap(Format("{0}/{1}", popup, button));
        EXPECT_EQ(game.Sdk().CountCalls(call), 1);
        game.Tap(Format("{0}/btn_close", popup));
    }
}

TEST_F(Settings, WindowsMayCloseWhileTheyArrive) {
    drive::Driver& game = Start();
    for (const auto& [open, close] : {std::pair{UICtrlMsg::SettingUI_Open, UICtrlMsg::SettingUI_Close},
                                      {UICtrlMsg::C_OpenRateUsUI, UICtrlMsg::C_CloseRateUsUI},
                                      {UICtrlMsg::C_OpenFullRateUI, UICtrlMsg::C_CloseFullRateUI},
                                      {UICtrlMsg::C_OpenFeedBackUI, UICtrlMsg::C_CloseFeedBackUI}}) {
        UICtrlDispatcher::Instance().Dispatch(open);
        // Much shorter than the opening takes, so the close message meets a window that is still
        // moving.
        game.Run(0.1);
        UICtrlDispatcher::Instance().Dispatch(close);
    }
    game.Run(1);
    // A window left behind, even an invisible one, would keep the lobby's button from being
    // tapped.
    EXPECT_TRUE(game.CanTap("MainUI/btn_head"));
}

}  // namespace
}  // namespace tarvok
