/*
 * Runs the paid video of a result screen: Offer draws the amount, Show asks for the video, and Pay
 * hands over the diamonds and counts it. Enough paid videos start a cool-down, whose end is kept
 * in adCoolingTime. That field also holds the wait for the next day, so one test of it covers both
 * waits. Offer must come before Show and Pay, which use the amount it drew.
 */
#include "game/gameplay/results/bonus_video.h"

#include <cmath>

#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "game/cash/daily_output/daily_output_global.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/reward_tables.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

constexpr int kSecondsPerMinute = 60;

int64_t Now() { return DateTimeMgr::Instance().GetCurrTimestamp(); }

}  // namespace

void FlyDiamondsToBalance(int diamonds, Action onArrival) {
    const CommonGlobal& common = CommonGlobal::Instance();
    // The animation counts in whole diamonds: a balance of 120.7 with 15 more runs from 120 to
    // 135.
    const double balance = std::trunc(common.Diamonds());
    common.ShowRewardAni(RewardType::diamond, balance, balance + diamonds, std::move(onArrival));
}

void ShowAfterAdCountDown(platform::ui::Widget& button) {
    button.SetVisible(false);
    TimerUtil::GlobalSimpleTimer().AddTimer(static_cast<float>(CommonVOStatic::adCountDown),
                                            Bind(&button, [&button] { button.SetVisible(true); }));
}

void BonusVideo::Offer() {
    isWatch = false;
    // A wait for the next day has no timer to end it.
    if (adCoolingTime > 0 && Now() >= adCoolingTime) EndAdVideoCooling();
    // Comes after the expired wait is cleared, which would otherwise wipe the new one.
    WaitForNextDayIfUsedUp();
    if (!DailyOutputGlobal::Instance().CanWatchAdButton()) return;
    // The first two entries are the bounds; at() throws if either is absent.
    const std::vector<int>& range = GetModel<DailyOutPutModel>().TodayRewardsVO().randomAdRewards;
    adRewards = platform::Random::Range(range.at(0), range.at(1));
}

void BonusVideo::Show(Callback<bool> onAnswer) {
    // Stays set after the answer too, until the next Offer, so a screen can refuse further taps.
    isWatch = true;
    SendBandEvent("");
    ChannelMgr::Instance().ShowVideoAd(std::move(onAnswer));
}

void BonusVideo::Pay(Action onPaid) {
    // Copied because onPaid may close the screen, and closing can zero adRewards.
    const int diamonds = adRewards;
    SendBandEvent("_suc");
    FlyDiamondsToBalance(diamonds, std::move(onPaid));
    DailyOutputGlobal::Instance().SaveAButtonTodayDiamond(diamonds);
    // With a limit of 3, the third paid video starts the wait; the count returns to 0 when the
    // wait ends.
    if (++videoNumber == CommonVOStatic::defeatedAdClick) StartAdVideoCooling();
}

// Amounts up to 20 send nothing. 35 picks end_31_40_ad_click, with the suffix added once the video
// is paid.
void BonusVideo::SendBandEvent(std::string_view suffix) const {
    if (adRewards <= 20) return;
    const char* band = adRewards > 40   ? StatisticConst::end_41_50_ad_click
                       : adRewards > 30 ? StatisticConst::end_31_40_ad_click
                                        : StatisticConst::end_20_30_ad_click;
    ChannelMgr::Instance().SendStatisticEvent(band + std::string(suffix));
}

std::string BonusVideo::TimeLeftText() const {
    // Held at 0, since the end may pass shortly before the timer clears it.
    return DateTimeMgr::Instance().GetIntervalHMSTextEn(std::max<int64_t>(adCoolingTime - Now(), 0));
}

void BonusVideo::WaitForNextDayIfUsedUp() {
    if (DailyOutputGlobal::Instance().CanWatchAdButton()) return;
    adCoolingTime = PreferencesMgr::Instance().NextCanAdWatchTime();
}

void BonusVideo::StartAdVideoCooling() {
    adCoolingTime = Now() + CommonVOStatic::adTime * kSecondsPerMinute;
    // May replace the end just set by the next day's; the timer reads the field, so it follows
    // either.
    WaitForNextDayIfUsedUp();
    timerInfo = TimerUtil::GlobalTimer().AddLoopTimer(1, Bind(this, [this] {
                                                          if (Now() >= adCoolingTime) EndAdVideoCooling();
                                                      }));
}

void BonusVideo::EndAdVideoCooling() {
    // The handle is emptied as it is disposed of, so a later call finds nothing to dispose of
    // twice.
    if (timerInfo) std::exchange(timerInfo, nullptr)->Dispose();
    adCoolingTime = 0;
    videoNumber = 0;
}

}  // namespace tarvok
