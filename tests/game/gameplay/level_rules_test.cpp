/*
 * Checks the rules around a stage: which kind of level comes up, how cash, diamonds and keys are
 * limited, and what follows a win, a loss or a skip. Tests mostly skip the throwing and call the
 * level system directly, then compare the stored progress and the number of window messages sent.
 * Limits are reached by setting the counters just short of them or past them. Some windows open
 * only after a delay, so game time has to run before they are counted.
 */
#include "framework/core/module/module_mgr.h"
#include "game/app/login/login_model.h"
#include "game/cash/gp_card/gp_card_task_model.h"
#include "game/config/tables/reward_tables.h"
#include "game/gameplay/level/level_end_ctrl.h"
#include "game/gameplay/level/seeded_random.h"
#include "game/gameplay/results/win_model.h"
#include "platform/ui/packages.h"
#include "tests/game/gameplay/world_fixture.h"
#include "tests/support/tables.h"

namespace tarvok {
namespace {

using drive::StartLevel;
using LevelRules = WorldTest;

constexpr int kDiamondLevel = 3;
constexpr int kCashLevel = 7;

TEST(SeededRandom, GivesTheKnownSequence) {
    EXPECT_EQ(SeededRandom(1).Next(0, 10), 3);
    EXPECT_EQ(SeededRandom(-150).Next(0, 4), 3);
    SeededRandom random(101);
    // A range of one value has only one answer, so the samples below are still the first ones of
    // seed 101. An upside-down range is an error.
    EXPECT_EQ(random.Next(7, 8), 7);  // Draws nothing.
    for (const double expected : {0.005921964, 0.336231277, 0.366371607}) EXPECT_NEAR(random.Sample(), expected, 1e-9);
    EXPECT_THROW(random.Next(1, 0), Error);
}

TEST_F(LevelRules, LevelsBeyondTheTableGoRoundAndRepeat) {
    using enum LevelType;
    Start();
    // Two normal levels, then diamond, boss and cash make a round of five, so level 106 opens the
    // next round.
    CommonVOStatic::normalLevelCountAfter100Level = 2;
    int level = 100;
    for (const LevelType type : {Normal, Normal, Diamond, Boss, Cash, Normal}) {
        StartLevel(++level);
        EXPECT_EQ(Data().CurrentLevelType(), type) << level;
        const int row = Data().CurrentLevelIDForLevelConfig;
        // Started a second time, the level must find the same row, or a replay would be a
        // different level.
        StartLevel(level);
        EXPECT_EQ(Data().CurrentLevelIDForLevelConfig, row);
    }
}

TEST_F(LevelRules, APrizeLevelGivesWayToANormalOneAtItsLimit) {
    Start();
    const auto typeOf = [](int level) { return StartLevel(level), Data().CurrentLevelType(); };
    const DailyRewardsVO& today = Data().GetTodayRewardConfig();
    ASSERT_TRUE(Prefs().IsNewCashRangeRule());

    ASSERT_EQ(typeOf(kDiamondLevel), LevelType::Diamond);
    // Reaches the day's limit exactly, which is already enough to refuse the level.
    Data().AddDiamond(today.maxDiamonds);
    EXPECT_EQ(typeOf(kDiamondLevel), LevelType::Normal);

    ASSERT_EQ(typeOf(kCashLevel), LevelType::Cash);
    // The knife count belongs to the current stage, so the cash level has to be running when it is
    // read.
    const float mostPaid = today.newCashRange[1] * Data().CurrentStageTotalKnifeCount();
    // Leaves 0.01 to spare: cash held plus the most this stage can pay is just under the limit.
    // The 0.02 added below takes it 0.01 over, and the level gives way.
    Data().AddCash(CommonVOStatic::cashSpinMax - mostPaid - 0.01f);
    EXPECT_EQ(typeOf(kCashLevel), LevelType::Cash);
    Data().AddCash(0.02f);
    EXPECT_EQ(typeOf(kCashLevel), LevelType::Normal);
    EXPECT_LE(Data().CurrentLevelIDForLevelConfig, 10);

    // A new day clears the diamonds but not the cash, which the new rule counts across days.
    Send(CtrlMsg::ServerNewDays);
    EXPECT_EQ(typeOf(kDiamondLevel), LevelType::Diamond);
    EXPECT_EQ(typeOf(kCashLevel), LevelType::Normal);

    // The old rule counts by the day, and ends with the table.
    Prefs().SetIsNewCashRangeRule(false);
    EXPECT_EQ(typeOf(kCashLevel), LevelType::Cash);
    GetModel<LoginModel>().loginData->login_days = DailyRewardsVOModel::Instance().GetCount();
    EXPECT_EQ(typeOf(kCashLevel), LevelType::Normal);
}

TEST_F(LevelRules, NoCashLevelWithoutGifts) {
    // Has to be set before Start, which takes the options.
    options.rules.giftsSwitch = false;
    Start();
    const int& intros = Count<UICtrlDispatcher>(UICtrlMsg::BossAppearUI_Open);
    StartLevel(kCashLevel);
    EXPECT_EQ(Data().CurrentLevelType(), LevelType::Normal);
    EXPECT_EQ(intros, 0);
}

TEST_F(LevelRules, KeysAreLimitedByLevelBarAndDay) {
    Start();
    const auto keysAfterDrop = [](int level) {
        // StartLevel must come first: the key is earned in the level that is running.
        return StartLevel(level), Data().AddOneKey(), Data().CurrentKeyCount();
    };
    EXPECT_EQ(keysAfterDrop(1), 1);
    // Starting the same level again earns no second key.
    EXPECT_EQ(keysAfterDrop(1), 1);
    EXPECT_EQ(keysAfterDrop(2), 2);
    // A count beyond the bar comes out as keyMax, and the drop into a full bar is not added to the
    // day's count, which stays at 2.
    Data().SetCurrentKeyCount(99);
    EXPECT_EQ(keysAfterDrop(4), CommonVOStatic::keyMax);
    EXPECT_EQ(Prefs().DailyGetKeyCount(), 2);
    // A negative count comes out as 0. With the day's limit reached the drop adds nothing, until a
    // new day allows one again.
    Data().SetCurrentKeyCount(-3);
    Prefs().SetDailyGetKeyCount(CommonVOStatic::keyMaxNumDaiy);
    EXPECT_EQ(keysAfterDrop(4), 0);
    Send(CtrlMsg::ServerNewDays);
    EXPECT_EQ(keysAfterDrop(4), 1);
}

TEST_F(LevelRules, ALostLevelIsReplayedAfterOneContinueButAPrizeLevelHasNeither) {
    Start();
    const int& offers = Count<UICtrlDispatcher>(UICtrlMsg::ExtraLifeUI_Open);
    const int& defeats = Count<UICtrlDispatcher>(UICtrlMsg::DefeatedUI_Open);
    // The window opens about a second after the failure, so time has to pass before it is counted.
    const auto fail = [&] { Levels().StageFailed(), Game().Run(1.1); };

    StartLevel(2);
    Levels().AddScore(5);
    fail();
    EXPECT_EQ(std::pair(offers, defeats), std::pair(1, 0));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ExtraLifeUI_Close);
    Send(CtrlMsg::Play_ExtraLife);
    // The one continue is used up, so this failure goes straight to the defeat window.
    fail();
    EXPECT_EQ(std::pair(offers, defeats), std::pair(1, 1));
    // The level's score is lost with the level, but the activity keeps the 5 points scored in it.
    EXPECT_EQ(Data().CurrentScore(), 0);
    EXPECT_EQ(Prefs().PaypalActivity_LevelScores(), 5);
    Send(CtrlMsg::Play_Game);
    EXPECT_EQ(Data().CurrentLevelID(), 2);

    // A prize level offers no continue, and the next game moves on instead of repeating it.
    StartLevel(kDiamondLevel);
    fail();
    EXPECT_EQ(std::pair(offers, defeats), std::pair(1, 2));
    Send(CtrlMsg::Play_Game);
    EXPECT_EQ(Data().CurrentLevelID(), kDiamondLevel + 1);
}

TEST_F(LevelRules, AWinIsRecordedAndAsksForARatingOnce) {
    Start();
    const int& ratings = Count<UICtrlDispatcher>(UICtrlMsg::C_OpenRateUsUI);
    auto& cardTask = GetModel<GPCardTaskModel>();
    cardTask.SetGPTaskBaseLevel(4);
    // Puts the end of the task's countdown an hour ahead. Each win then raises the base level by
    // one, from 4 to 6.
    cardTask.SetCDTimeStamp(test::kStartTime + 3600);
    for (int time = 0; time < 2; ++time) {
        StartLevel(CommonVOStatic::rateUsLevel);
        Levels().AddScore(3);
        Levels().LevelSkip();
    }
    EXPECT_EQ(ratings, 1);
    EXPECT_EQ(Data().CurrentLevelID(), CommonVOStatic::rateUsLevel + 1);
    // Both wins of 3 points count, though they are wins of the same level.
    EXPECT_EQ(Prefs().Max_score(), 6);
    EXPECT_EQ(cardTask.GPTaskBaseLevel(), 6);
    EXPECT_EQ(Game().Sdk().CountCalls("finishLevel"), 2);
}

TEST_F(LevelRules, ASkipJustAfterAStageEndsTheLevelOnce) {
    Start();
    StartLevel(1);
    Levels().StageWin();
    Levels().LevelSkip();
    // Long enough for the delayed end of the won stage. Were it to end the level a second time,
    // the player would be at level 3.
    Game().Run(1.5);
    EXPECT_EQ(Data().CurrentLevelID(), 2);
}

TEST_F(LevelRules, AFullKeyBarPutsTheChestBeforeTheResult) {
    Start();
    const int& chests = Count<UICtrlDispatcher>(UICtrlMsg::ChestUI_Open);
    const int& results = Count<UICtrlDispatcher>(UICtrlMsg::WinUI_Open);
    const int& ends = Count<CtrlDispatcher>(CtrlMsg::Play_GameOver);
    // Reads the counters anew at each call, since Count returns references that go on counting.
    const auto sent = [&] { return std::tuple(chests, results, ends); };

    Send(CtrlMsg::Play_Game);
    Data().SetCurrentKeyCount(CommonVOStatic::keyMax);
    Levels().LevelSkip();
    EXPECT_EQ(sent(), std::tuple(1, 0, 0));
    Send(CtrlMsg::Play_NextBalanceStage);
    EXPECT_EQ(sent(), std::tuple(1, 1, 0));
    Send(CtrlMsg::Play_NextBalanceStage);
    // The chain ended with the message before, so this one must not announce the end again.
    Send(CtrlMsg::Play_NextBalanceStage);
    EXPECT_EQ(sent(), std::tuple(1, 1, 1));

    // A new level drops a chain that still waits.
    Send(CtrlMsg::Play_Game);
    // With an empty bar the chain starts at the result, without a chest.
    Data().SetCurrentKeyCount(0);
    Levels().LevelSkip();
    Send(CtrlMsg::Play_Game);
    Send(CtrlMsg::Play_NextBalanceStage);
    EXPECT_EQ(sent(), std::tuple(1, 2, 1));
    EXPECT_EQ(GetCtrl<LevelEndCtrl>().levelStatus, LevelStatus::Null);
}

TEST_F(LevelRules, TheWinMultiplierGrowsWithDeclinesAndFallsBackByWeight) {
    Start();
    const WinModel& win = GetModel<WinModel>();
    const auto& rows = WinTimesVOModel::Instance().GetList();
    const std::vector<int>& last = rows.back()->multipleSection;
    EXPECT_EQ(win.GetRewardTimes(0), 2);
    for (int draw = 0; draw < 100; ++draw) {
        // Counts past the last row stay on the last row. Its first entry can be drawn, its last
        // cannot.
        const int beyond = win.GetRewardTimes(static_cast<int>(rows.size()) + 5);
        EXPECT_GE(beyond, last.front());
        EXPECT_LT(beyond, last.back());
    }
    // Equal ends leave nothing to draw between and give that value itself. One decline uses the
    // first row.
    test::ChangeRow<WinTimesVOModel>(rows.front()->id, [](WinTimesVO& first) { first.multipleSection = {7, 7}; });
    EXPECT_EQ(win.GetRewardTimes(1), 7);

    // Two multiples share a picture: 2 and 3 the first, 4 and 5 the second. From 6 on it stays the
    // third.
    for (const auto& [times, picture] : {std::pair{2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {9, 3}}) {
        EXPECT_EQ(win.GetRewardUrl(times), platform::ui::Packages::ItemUrl("G005_win", Format("img_win{0}", picture)));
    }

    // Each row's share of the resets is its weight's share; the rows count from 1.
    constexpr int kDraws = 4000;
    std::vector<int> resets(rows.size() + 1);
    // The at call throws on a row number past the table, and slot 0 must stay empty.
    for (int draw = 0; draw < kDraws; ++draw) ++resets.at(win.GetResetNoClaimWinRewardNumber());
    float total = 0;
    for (const auto& row : rows) total += row->resetProbability;
    EXPECT_EQ(resets[0], 0);
    // With 4000 draws a share strays by less than 0.008 as a standard deviation, so 0.03 leaves
    // room for nearly four of them.
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_NEAR(resets[row + 1] / float{kDraws}, rows[row]->resetProbability / total, 0.03) << row + 1;
}

}  // namespace
}  // namespace tarvok
