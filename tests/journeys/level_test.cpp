/*
 * Plays levels as a player would, with thrown knives, taps and videos, and checks what a win, a
 * loss or a skip pays, what is saved and which window comes next. A test calls Play to launch and
 * enter a level, ends the level with Win, Skip or a loss, and then leaves the result window by one
 * of its buttons. The game and the tests share the preferences, the level data and the
 * configuration tables through singletons, so a value written here is what the game reads. That
 * makes order matter: each override comes after the launch and before the step that depends on it.
 */
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/level_tables.h"
#include "game/config/tables/reward_tables.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/gameplay/level/level_system.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/ui/widgets.h"
#include "sandbox/server/account/currency.h"
#include "tests/support/journey.h"
#include "tests/support/tables.h"
#include "tools/drive/play.h"

namespace tarvok {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// These numbers stand for kinds of level, so they must agree with the level table the tests run
// on. Moving a kind to another number there means changing it here.
constexpr int kTwoStageLevel = 2;
constexpr int kDiamondLevel = 3;
constexpr int kBossLevel = 5;
constexpr int kCashLevel = 7;

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
LevelDataCtrl& Data() { return LevelDataCtrl::Instance(); }
// Puts in today's row of rewards as `change` leaves it.
template <class Change>
void ChangeToday(Change change) {
    // Row 1 is taken for today's, so a test that moves on to a later day would need another id.
    test::ChangeRow<DailyRewardsVOModel>(1, change);
}

class Level : public test::Journey {
protected:
    // Launches, and enters that level from the lobby.
    drive::Driver& Play(int level = 1) {
        Start();
        // Listening begins before the lobby is left, so the first start is counted too and
        // levelStarts is 1 when Play returns.
        CtrlDispatcher::Instance().AddListener(CtrlMsg::Play_Game,
                                               platform::BindUnowned([this](const Payload&) { ++levelStarts; }));
        // The level entered is the stored one, so it has to be set between the launch and the tap
        // on start.
        Prefs().SetLevel(level);
        PlayFromLobby();
        return Game();
    }

    // Needs the lobby on screen, so after a defeat it works only once the way back to the lobby
    // has been taken.
    void PlayFromLobby() {
        Game().Tap("MainUI/gh_gameStart");
        Game().WaitClosed("MainUI");
    }

    // Returns as soon as the window is open. The button that declines comes later, so go on with
    // DeclineReward rather than with a plain tap on it.
    void Win() {
        drive::PlayWin(Game());
        Game().Wait("WinUI");
    }

    // Ends in the same window as Win, so DeclineReward can follow either.
    void Skip() {
        Game().Tap("GamePlayUI/btn_skiplevel");
        Game().WatchAd();
        Game().Wait("WinUI");
    }

    void DeclineReward() {
        TapWhenShown("WinUI/btn_nothanks");
        Game().WaitClosed("WinUI");
    }

    // Stops at the refusal, which adds one to ExtraLifeNoThanksTimes. The caller goes on from
    // DefeatedUI.
    void LoseAndDeclineContinue() {
        drive::PlayLose(Game());
        TapWhenShown("ExtraLifeUI/btn_nothanks");
    }

    // std::stoi reads leading digits and throws when there are none, so a text such as "LEVEL:1"
    // has to be compared as a whole.
    int Number(std::string_view path) { return std::stoi(Game().Text(path)); }

    int levelStarts = 0;
};

TEST_F(Level, AWinIsPaidPlainOrMultipliedByAWholeVideo) {
    drive::Driver& game = Play();
    Win();
    EXPECT_FALSE(game.IsShown("GamePlayUI/btn_skiplevel"));
    EXPECT_EQ(game.Text("WinUI/text_level"), "LEVEL:1");
    EXPECT_EQ(Number("WinUI/text_number"), Data().CurrentStageTotalKnifeCount());
    EXPECT_EQ(game.Text("WinUI/btn_rewardAd/text_number"), "×2");
    EXPECT_FALSE(game.IsShown("WinUI/btn_nothanks"));
    // Read now, because the window and its text are gone once the reward is declined.
    const int plain = Number("WinUI/text_loadernumber");
    DeclineReward();
    EXPECT_EQ(Diamonds(), plain);
    EXPECT_EQ(Prefs().NoClaimWinRewardNumber(), 1);
    EXPECT_EQ(game.Text("GamePlayUI/text_bettlelevel"), "LEVEL:2");
    EXPECT_TRUE(game.IsShown("GamePlayUI/btn_skiplevel"));

    // 99 refusals are meant to lie past the end of the table, so that its last row applies. With
    // both ends of that row's section at 5, the multiplier can only be 5. Both changes must be in
    // place before the win.
    Prefs().SetNoClaimWinRewardNumber(99);
    test::ChangeRow<WinTimesVOModel>(WinTimesVOModel::Instance().GetLastVOId(), [](WinTimesVO& last) {
        last.multipleSection = {5, 5};
    });
    Win();
    const int multiplied = 5 * Number("WinUI/text_loadernumber");
    game.Tap("WinUI/btn_rewardAd");
    // A video closed early pays nothing and leaves the button usable for another try.
    game.CloseAdEarly();
    EXPECT_EQ(Diamonds(), plain);
    game.Tap("WinUI/btn_rewardAd");
    game.WatchAd();
    // Gives the total time to reach its final figure, which must be read before the window closes
    // by itself.
    game.Run(1.2);
    EXPECT_EQ(Number("WinUI/text_allReward"), multiplied);
    game.WaitClosed("WinUI");
    EXPECT_EQ(Diamonds(), plain + multiplied);
    EXPECT_LE(Prefs().NoClaimWinRewardNumber(), WinTimesVOModel::Instance().GetCount());
    EXPECT_THAT(game.Sdk().Events(), IsSupersetOf({"win_click_nothanks", "win_5_ad_click", "win_5_ad_click_suc"}));
    // One start from the lobby, one after the refusal and one after the video.
    EXPECT_EQ(levelStarts, 3);
}

TEST_F(Level, TheBonusVideoAndTheExitsBlockEachOther) {
    drive::Driver& game = Play();
    // Aims at a point on the screen instead of asking for the control, since these controls are
    // expected not to answer at that moment.
    const auto touch = [&](const char* path) { game.TapAt(game.Get(path).GlobalCenter()); };
    Win();
    const int bonus = Number("WinUI/btn_ad/text_number");
    game.Tap("WinUI/btn_ad");
    game.WatchAd();
    // The bonus is already on its way, so neither exit may act: only the bonus is paid, and one
    // new level starts rather than two.
    touch("WinUI/btn_nothanks");
    touch("WinUI/btn_home");
    game.Run(5);
    EXPECT_EQ(Diamonds(), bonus);
    EXPECT_EQ(levelStarts, 2);

    Win();
    TapWhenShown("WinUI/btn_nothanks");
    touch("WinUI/btn_ad");
    game.Run(8);
    EXPECT_FALSE(game.IsOpen("WinUI"));
    // The first win paid only its bonus and the second only its plain reward, so the day's level
    // output holds the second alone.
    EXPECT_EQ(Diamonds(), bonus + Prefs().LevelTodayDiamondOutPut());
    EXPECT_EQ(levelStarts, 3);
}

TEST_F(Level, AtTheDaysCapAWinPaysNothingAndLeavesAtOnce) {
    drive::Driver& game = Play();
    // A cap of 1 leaves no room for a win's reward. The win then pays 0, not the 1 that would
    // still fit.
    ChangeToday([](DailyRewardsVO& today) { today.levelDiamondsMax = 1; });
    Win();
    EXPECT_FALSE(game.IsShown("WinUI/btn_rewardAd"));
    game.Tap("WinUI/btn_home");
    EXPECT_TRUE(game.IsOpen("MainUI"));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Prefs().NoClaimWinRewardNumber(), 0);
}

TEST_F(Level, AStrikeIsContinuedByVideoAndTheLevelWon) {
    drive::Driver& game = Play(kTwoStageLevel);
    drive::PlayLose(game);
    game.Tap("ExtraLifeUI/btn_ad");
    game.CloseAdEarly();
    // The video outlasts the count-down by two seconds, so the offer would run out behind it if
    // the count went on.
    game.Sdk().settings.videoSeconds = CommonVOStatic::continueCountDown + 2;
    game.Tap("ExtraLifeUI/btn_ad");
    game.WatchAd();
    EXPECT_FALSE(game.IsOpen("ExtraLifeUI"));
    Win();
    EXPECT_EQ(game.Text("WinUI/text_level"), "LEVEL:2");
    EXPECT_THAT(game.Sdk().Events(), Contains("continue_ad_click_suc"));
}

TEST_F(Level, ALossLeadsToTheLobbyByEveryWay) {
    drive::Driver& game = Play();
    drive::PlayLose(game);
    // Taken at the moment of the loss, to be compared with what the defeat window shows later.
    const int score = Data().CurrentScore();
    game.Wait("ExtraLifeUI");
    game.Wait("DefeatedUI");  // The count-down runs out, which is no decline.
    EXPECT_FALSE(game.IsShown("GamePlayUI/btn_skiplevel"));
    EXPECT_EQ(Prefs().ExtraLifeNoThanksTimes(), 0);
    EXPECT_EQ(Number("DefeatedUI/text_number"), score);
    TapWhenShown("DefeatedUI/btn_nothanks");

    PlayFromLobby();
    LoseAndDeclineContinue();
    EXPECT_EQ(Prefs().ExtraLifeNoThanksTimes(), 1);
    // A video that cannot load still leads back to the lobby, where the next PlayFromLobby starts.
    game.Sdk().settings.video = sandbox::VideoOutcome::NotLoaded;
    game.Tap("DefeatedUI/btn_ad");
    game.Sdk().settings.video = sandbox::VideoOutcome::Plays;

    PlayFromLobby();
    LoseAndDeclineContinue();
    game.Tap("DefeatedUI/btn_home");
    game.Wait("MainUI");
    EXPECT_EQ(Prefs().Level(), 1);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(Level, TheDefeatBonusIsPaidAndThenCoolsDown) {
    drive::Driver& game = Play();
    // Both values must be set before the loss. One watched video then starts the wait, which stays
    // under a minute.
    CommonVOStatic::defeatedAdClick = 1;
    CommonVOStatic::adTime = 1;
    LoseAndDeclineContinue();
    const int bonus = Number("DefeatedUI/btn_ad/text_number");
    game.Tap("DefeatedUI/btn_ad");
    game.WatchAd();
    game.Wait("MainUI");
    EXPECT_EQ(Diamonds(), bonus);

    PlayFromLobby();
    LoseAndDeclineContinue();
    // After a second the wait has dropped below the full minute, so its text begins with "00:00:".
    game.Run(1);
    ASSERT_TRUE(game.IsShown("DefeatedUI/btn_ad/text_downTime"));
    EXPECT_THAT(game.Text("DefeatedUI/btn_ad/text_downTime"), testing::StartsWith("00:00:"));
    EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("DefeatedUI/btn_ad/text_number"); }, 60));
}

TEST_F(Level, SkippingPaysItsOwnRewardAndCoolsDown) {
    drive::Driver& game = Play();
    // The same setting limits skips: two are free of any wait, and the second starts a count-down
    // from about five minutes.
    CommonVOStatic::defeatedAdClick = 2;
    for (int level = 1; level <= 2; ++level) {
        EXPECT_FALSE(game.IsShown("GamePlayUI/btn_skiplevel/text_skiptime"));
        Skip();
        DeclineReward();
    }
    EXPECT_EQ(Diamonds(), 2 * LevelVOModel::Instance().RequireVO(1)->skipLevelRewards);
    EXPECT_THAT(game.Text("GamePlayUI/btn_skiplevel/text_skiptime"), testing::StartsWith("04:5"));
    TapWhenShown("GamePlayUI/btn_skiplevel");
    // The third tap falls within the wait, so it asks for no video and the count stays at 2.
    EXPECT_EQ(std::ranges::count(game.Sdk().Events(), "skip_level_ad_click"), 2);
}

TEST_F(Level, ASkipVideoThatOutlastsTheLevelSkipsNothing) {
    drive::Driver& game = Play();
    game.Tap("GamePlayUI/btn_skiplevel");
    GameCtrl::Instance().levelSystem->StageWin();  // The last knife was still in the air.
    game.WatchAd();
    game.Wait("WinUI");
    // Level 1 was won once. A skip counted on top of the win would give 3.
    EXPECT_EQ(Prefs().Level(), 2);
    EXPECT_FALSE(Data().IsWatchAdsSkipLevel);
}

TEST_F(Level, AStrikeDuringTheSkipVideoDoesNotLoseTheSkippedLevel) {
    drive::Driver& game = Play();
    game.Tap("GamePlayUI/btn_skiplevel");
    GameCtrl::Instance().levelSystem->StageFailed();
    game.WatchAd();
    // Runs past the continue count-down, so a defeat still pending from the strike would have
    // shown itself by now.
    game.Run(CommonVOStatic::continueCountDown + 2);
    EXPECT_TRUE(game.IsOpen("WinUI"));
    EXPECT_FALSE(game.IsOpen("DefeatedUI"));
}

TEST_F(Level, ABossIsAnnouncedAndBeaten) {
    drive::Driver& game = Play(kBossLevel);
    EXPECT_TRUE(game.IsShown("BossAppearUI/com_bossLevelAnimation"));
    EXPECT_FALSE(game.IsShown("BossAppearUI/com_cashLevelAnimation"));
    EXPECT_TRUE(game.IsShown("GamePlayUI/com_bossStage"));
    Win();
}

TEST_F(Level, EveryKnifeOfADiamondLevelPaysAndLeavesNoWindowBehind) {
    drive::Driver& game = Play(kDiamondLevel);
    // A range with equal ends fixes the pay at 3 a knife, which makes the total exactly three
    // times the stage's knives.
    ChangeToday([](DailyRewardsVO& today) { today.diamondsRange = {3, 3}; });
    drive::StickKnife(game);
    EXPECT_EQ(game.Text("FlyNumberUI/com_number/text_number"), "+3");
    EXPECT_TRUE(game.IsShown("FlyPropertyUI/graph_diamond1"));
    Win();
    EXPECT_EQ(Diamonds(), 3 * Data().CurrentStageTotalKnifeCount());
    EXPECT_FALSE(game.IsOpen("FlyNumberUI"));
    EXPECT_FALSE(game.IsOpen("FlyPropertyUI"));
}

TEST_F(Level, ALostCashLevelKeepsWhatItPaid) {
    drive::Driver& game = Play(kCashLevel);
    // Both ranges are set, so the result does not depend on which one applies. 0.125 is exact in
    // binary, so "+0.13" shows that a tie is rounded up.
    ChangeToday([](DailyRewardsVO& today) { today.cashRange = today.newCashRange = {0.125f, 0.125f}; });
    drive::StickKnife(game);
    EXPECT_EQ(game.Text("FlyNumberUI/com_number/text_number"), "+0.13");
    drive::PlayLose(game);
    game.Wait("CashCongratulationUI");
    EXPECT_NEAR(std::stod(game.Text("CashCongratulationUI/com_cash/text_cash")), Cash(), 0.001);
    game.Tap("CashCongratulationUI/btn_claim");
    game.Tap("DefeatedUI/btn_home");
    game.Wait("MainUI");
}

TEST_F(Level, AfterTheKeyChestTheResultIsStillOfTheLevelPlayed) {
    drive::Driver& game = Play();
    // Two keys and the one dropped by this level make the three that bring up the chests.
    Prefs().SetKeyCount(2);
    drive::PlayWin(game);  // The level's key drops by its last knife.
    OpenKeyChests();
    EXPECT_EQ(game.Text("WinUI/text_level"), "LEVEL:1");
    DeclineReward();

    Prefs().SetKeyCount(3);
    drive::PlayLose(game);
    const int score = Data().CurrentScore();
    TapWhenShown("ExtraLifeUI/btn_nothanks");
    OpenKeyChests();
    // Without this, a score of 0 on both sides would let the next check pass without proving
    // anything.
    EXPECT_GT(score, 0);
    EXPECT_EQ(Number("DefeatedUI/text_number"), score);
}

TEST_F(Level, ProgressIsKeptOverARestart) {
    EarlierRun([&] {
        Play();
        Win();
        Game().Tap("WinUI/btn_home");
        Game().Wait("MainUI");
    });
    // On a second start the raffle opens by itself and has to be out of the way before the lobby
    // can be used.
    StartPastRaffle();
    EXPECT_GT(Diamonds(), 0);
    PlayFromLobby();
    EXPECT_EQ(Game().Text("GamePlayUI/text_bettlelevel"), "LEVEL:2");
    EXPECT_EQ(Prefs().KeyCount(), 1);
}

TEST_F(Level, TheSkipDialogStaysOpenAfterItsVideo) {
    drive::Driver& game = Play();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GetChristmasKnifeUI_Open);
    EXPECT_FALSE(game.IsOpen("GetChristmasKnifeUI"));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SkipLevelUI_Open);
    game.Tap("SkipLevelUI/com_dialog/btn_no");
    game.WaitClosed("SkipLevelUI");
    // Opened again to show that a refusal does not use the dialog up.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::SkipLevelUI_Open);
    game.Tap("SkipLevelUI/com_dialog/btn_yes");
    game.WatchAd();
    EXPECT_TRUE(game.IsOpen("WinUI"));
    EXPECT_TRUE(game.IsOpen("SkipLevelUI"));
}

}  // namespace
}  // namespace tarvok
