/*
 * Answers whether the cash task is available and how much waiting remains. Its settings are copied
 * from the server configuration when the game starts.
 */
#include "game/cash/trial/paypal_trial_model.h"

#include "framework/core/log/log_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "platform/base/json_fields.h"

namespace tarvok {
namespace {

// Fractions of an hour count, 0.5 giving 1800, and a leftover part of a second is cut off.
int HoursToSeconds(float hours) { return static_cast<int>(hours * 60 * 60); }

}  // namespace

bool PayPalTrialModel::IsPayPalTrialFuctionOpen() const {
    // The payout is 0 until a configuration sets it, so the task stays closed before that.
    return !IsPayPalTrialRedeemed && CommonGlobal::Instance().GiftSwitch() && PayPalTrialUSD > 0;
}

bool PayPalTrialModel::CanPayPalTrialShowInRedeemUI() const {
    return IsPayPalTrialFuctionOpen() && CurrentCoolingCount() > 0 && HasEnoughFriends();
}

int64_t PayPalTrialModel::OnlineSecondsLeft() const {
    return DateTimeMgr::Instance().GetServerCurrTimeInterval(PayPalCoolingTimeStamp);
}

int64_t PayPalTrialModel::AdCoolingSecondsLeft() const {
    return DateTimeMgr::Instance().GetServerCurrTimeInterval(AdCoolingTimeStamp);
}

void PayPalTrialModel::AddListener() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Game_Start, Bind(this, &PayPalTrialModel::OnGameStart));
}

void PayPalTrialModel::OnGameStart() {
    const Nullable<PayPalTrialConf>& conf = CommonGlobal::Instance().ConfData().paypal_trial;
    // Without this section the defaults remain, and a payout of 0 keeps the task closed.
    if (!conf) return;
    LogUtil::LogFormat("[PayPalTrialModel] OnGameStart() conf:{0}", platform::ToJson(*conf).Dump());
    // The cooldown is copied as it is, while the threshold and the online time are converted from
    // hours. AdReduceHour stays in hours, because the button's label shows it that way.
    AdCoolingSeconds = conf->ads_cooldown_time;
    AdDailyLimitCount = conf->ads_daily_limit;
    AdCanReduceTimeThreshold = HoursToSeconds(conf->ads_cooling_time_threshold);
    AdReduceHour = conf->ads_reduce_time;
    PayPalTrialUSD = conf->first_redeem_usd;
    RequireFriendsCount = conf->require_friends_count;
    RequireOnlineTime = HoursToSeconds(conf->require_online_time);
}

}  // namespace tarvok
