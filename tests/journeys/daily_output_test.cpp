/*
 * Checks the daily limits on rewards through a running game. Grants go through DailyOutputGlobal,
 * which compares them with today's row of the rewards table, and the effect is read from the
 * player's balances. The amounts are taken from that row and not written out, so the tests hold
 * when the table's values change.
 */
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "game/cash/daily_output/daily_output_global.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tests/support/journey.h"

namespace tarvok {
namespace {

using DailyOutput = test::Journey;

DailyOutputGlobal& Output() { return DailyOutputGlobal::Instance(); }
const DailyRewardsVO& Today() { return GetModel<DailyOutPutModel>().TodayRewardsVO(); }

TEST_F(DailyOutput, EachSourcePaysUpToItsCapAndAgainOnTheNextDay) {
    Start();
    // Asks each source for its full daily cap plus the extra, in a single grant.
    const auto grantEverything = [](int extra) {
        Output().SaveTurntableTodayDiamond(Today().maxDiamonds + extra);
        Output().SaveLevelTodayDiamond(Today().levelDiamondsMax + extra);
        Output().SaveAButtonTodayDiamond(Today().randomAdMax + extra);
        Output().SaveKeysChestTodayDiamond(Today().chestDiamondsMax + extra, ChestType::big);
        Output().SaveTurntableTodayMoney(Today().dailyMax + extra);
        Output().SaveKeysChestTodayMoney(Today().chestCashMax + extra);
    };
    const auto expectDaysPaid = [this](int days) {
        // The balances are not read at once; a second of play lets the grants take effect first.
        Game().Run(1);
        const int diamonds =
            Today().maxDiamonds + Today().levelDiamondsMax + Today().randomAdMax + Today().chestDiamondsMax;
        EXPECT_EQ(CommonGlobal::Instance().Diamonds(), days * diamonds);
        EXPECT_NEAR(CommonGlobal::Instance().Cash(), days * (Today().dailyMax + Today().chestCashMax), 0.001);
    };

    // One over the cap is refused as a whole and not cut down to fit, so nothing at all is paid.
    grantEverything(1);
    expectDaysPaid(0);
    grantEverything(0);
    // The caps are used up by the call before, so this repeat must add nothing.
    grantEverything(0);
    expectDaysPaid(1);
    // Clears what was counted for the day, after which the full caps are open again.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::DisposeDailyPerferences);
    grantEverything(0);
    expectDaysPaid(2);
}

TEST_F(DailyOutput, ChecksTurnFalseAsSoonAsTheNextRewardCouldNotFit) {
    Start();
    // Leaves room for exactly the smallest level reward, so the check is still true. One more
    // diamond makes that reward too big.
    Output().SaveLevelTodayDiamond(Today().levelDiamondsMax - Today().levelDiamondsRange[0]);
    // The room left is 8 * 21 + 121 = 289 diamonds. Keys may be given out at 289 and no longer at
    // 288.
    Output().SaveKeysChestTodayDiamond(Today().chestDiamondsMax - (8 * 21 + 121), ChestType::little);
    EXPECT_TRUE(Output().CanOutPutLevelRewards());
    EXPECT_TRUE(Output().CanOutPutKeys());
    Output().SaveLevelTodayDiamond(1);
    Output().SaveKeysChestTodayDiamond(1, ChestType::little);
    EXPECT_FALSE(Output().CanOutPutLevelRewards());
    EXPECT_FALSE(Output().CanOutPutKeys());
}

TEST_F(DailyOutput, TheDaysLastVideoPutsTheNextOffUntilMidnight) {
    Start();
    // Stops one short of the daily number of videos. Each pays 1 diamond, so the day's sum equals
    // the number of videos paid.
    for (int i = 1; i < Today().randomAdNum; ++i) Output().SaveAButtonTodayDiamond(1);
    EXPECT_EQ(PreferencesMgr::Instance().NextCanAdWatchTime(), 0);
    Output().SaveAButtonTodayDiamond(1);
    // One video too many: it must neither raise the sum nor move the time, which stays at the
    // coming midnight.
    Output().SaveAButtonTodayDiamond(1);
    EXPECT_EQ(Output().AdButtonTodayDiamondOutPut(), Today().randomAdNum);
    EXPECT_EQ(DateTimeMgr::Instance().GetDateTime(PreferencesMgr::Instance().NextCanAdWatchTime()),
              DateTime::Now().Date().AddDays(1));
}

TEST_F(DailyOutput, TheLastRowAppliesFromItsDayOn) {
    Start();
    const int last = DailyRewardsVOModel::Instance().GetCount();
    // Day 0 is raised to row 1, and days beyond the table stay on its last row.
    for (const auto& [day, row] : {std::pair{0, 1}, {2, 2}, {last, last}, {last + 50, last}}) {
        CommonGlobal::Instance().LoginData().login_days = day;
        // The row is chosen here and kept, so a changed login day has no effect until this runs.
        GetModel<DailyOutPutModel>().InitNewDaysDailyRewards();
        EXPECT_EQ(Today().id, row) << "day " << day;
    }
}

}  // namespace
}  // namespace tarvok
