/*
 * Decides what the activity may grant and how far each mission has come, and keeps the run of
 * login days. A new server day resets the daily counters and then extends or restarts the run. The
 * start of a game fills in dates that an older run lacks. Mission progress reads these same
 * preferences, so it depends on both steps having been saved.
 */
#include "game/cash/season/paypal_activity_model.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/cash_tables.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

// Reads the level that is current at the moment of the call, so the answer of both grant checks
// can change with the level.
bool DoesLevelDrop() { return LevelDataCtrl::Instance().CurrentLevelConfig().CanDropPayPalAndCandy; }

}  // namespace

void PayPalActivityModel::AddListener() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::ServerNewDays, Bind(this, &PayPalActivityModel::OnNewDay));
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Game_Start, Bind(this, &PayPalActivityModel::OnEnterGame));
}

// Needs the player's basic information to be present; only the coin record inside it may be
// missing.
float PayPalActivityModel::PayPalCard() const {
    const auto& coins = CommonGlobal::Instance().InfoData().basic->SPEC_COIN;
    return coins ? coins->PP_XMAS : 0;
}

void PayPalActivityModel::SetPayPalCard(float value) {
    auto& coins = CommonGlobal::Instance().InfoData().basic->SPEC_COIN;
    // The first value creates the coin record. This changes the local copy only and sends nothing
    // to the server.
    if (!coins) coins.emplace();
    coins->PP_XMAS = value;
}

// Both limits are exclusive: with a daily maximum of 10, a count of 9 still allows candy and 10
// does not. The daily count starts again in `OnNewDay`, the total does not.
bool PayPalActivityModel::CanAddCandy() const {
    return CommonGlobal::Instance().GiftSwitch() &&
           Prefs().PaypalActivity_todayGetCandy() < CommonVOStatic::CandyMaxDaily &&
           Prefs().PaypalActivity_totalGetCandy() < CommonVOStatic::CandyMax && DoesLevelDrop();
}

// Only the total is limited here. It is a float because card amounts can be fractions, hence the
// cast.
bool PayPalActivityModel::CanAddPayPalCard() const {
    return CommonGlobal::Instance().GiftSwitch() && DoesLevelDrop() &&
           Prefs().PaypalActivity_totalGetPayPal() < static_cast<float>(CommonVOStatic::paypalCardMax);
}

bool PayPalActivityModel::IsPayPalActivityExchanged(const PayPalActivityVO& activityConfig) const {
    return Contains(Prefs().ExchangedPayPalActivityID(), activityConfig.id);
}

bool PayPalActivityModel::IsMissionAchieved(const PayPalMissionVO& missionConfig,
                                            const PayPalActivityVO& activityConfig) const {
    const auto type = static_cast<PayPalMissionType>(missionConfig.MissionType);
    // Without this test an unknown type with a target of 0 would count as achieved, since its
    // progress is 0 of 0.
    if (type < PayPalMissionType::ContinuingLoginDays || type > PayPalMissionType::ShopDiamonds) return false;
    const Progress progress = GetMissionProgress(missionConfig, activityConfig);
    return progress.current >= progress.target;
}

PayPalActivityModel::Progress PayPalActivityModel::GetMissionProgress(const PayPalMissionVO& missionConfig,
                                                                      const PayPalActivityVO& activityConfig) const {
    const int target = missionConfig.AchieveCondition;
    switch (static_cast<PayPalMissionType>(missionConfig.MissionType)) {
        using enum PayPalMissionType;
        case ContinuingLoginDays: return {GetContinueLoginDays(activityConfig), target};
        case Candy: return {Prefs().PaypalActivity_CandyNumber(), target};
        case LevelScore: return {Prefs().PaypalActivity_LevelScores(), target};
        case OpenChests: return {Prefs().PaypalActivity_OpenTreasureChestTimes(), target};
        case ThrowKnives: return {Prefs().PaypalActivity_ThrowKnifeTimes(), target};
        case Rebirths: return {Prefs().PaypalActivity_RebirthTimes(), target};
        case AccumulatedLoginDays: return {Prefs().PaypalActivity_AccumulatedLoginDays(), target};
        // The condition is an id here, not an amount, so the target becomes 1. With condition 7,
        // progress is 1 of 1 once id 7 is among the exchanged cards, and 0 of 1 before.
        case OtherCard: return {Contains(Prefs().ExchangedPayPalActivityID(), target) ? 1 : 0, 1};
        case ShopDiamonds: return {Prefs().PaypalActivity_SelectKnifeUIGetDiamond(), target};
    }
    // Reached only by a type outside the enum.
    return {0, target};
}

// The opening day itself counts: with an opening of 20201210 and stored dates 20201209, 20201210
// and 20201211, the result is 2. An empty opening is read as 20200101.
int PayPalActivityModel::GetContinueLoginDays(const PayPalActivityVO& activityConfig) const {
    const DateTime opening = GetDateTimeFromString(activityConfig.ActivityOpening);
    const auto counts = [opening](const std::string& date) { return GetDateTimeFromString(date) >= opening; };
    return static_cast<int>(std::ranges::count_if(Prefs().PaypalActivity_ContinuingLoginDates(), counts));
}

DateTime PayPalActivityModel::GetDateTimeFromString(std::string_view dateStr) {
    return DateTimeMgr::Instance().GetDateTimeBy_yyyyMMddStr(dateStr.empty() ? "20200101" : dateStr);
}

void PayPalActivityModel::OnNewDay() {
    PreferencesMgr& prefs = Prefs();
    prefs.SetPaypalActivity_todayGetPayPal(0);
    prefs.SetPaypalActivity_todayGetCandy(0);
    prefs.SetPaypalActivity_AccumulatedLoginDays(prefs.PaypalActivity_AccumulatedLoginDays() + 1);

    const DateTime now = DateTimeMgr::Instance().GetServerCurrDateTime();
    // Whole days since the start of 2019, with the rest of the day cut off: noon on 2 January 2019
    // is 129600 seconds, which gives 1.
    const int today = static_cast<int>(now.SecondsSince(DateTime(2019, 1, 1)) / kSecondsPerDay);
    const int lastDay = prefs.PaypalActivity_LastLoginDay();
    std::string outcome = ". donothing";
    // With a last login on day 700, day 702 restarts the run at 1 and day 701 extends it. A
    // difference of 0 or less leaves the run's counter unchanged.
    if (today - lastDay >= 2) {
        // The old dates go together with the old count. Today's date is added further down, after
        // this clearing, so a new run of 1 starts with one date.
        prefs.PaypalActivity_ContinuingLoginDates().clear();
        prefs.SetPaypalActivity_ContinuingLoginDays(1);
        outcome = ". reset to day 1";
    } else if (today - lastDay == 1) {
        prefs.SetPaypalActivity_ContinuingLoginDays(prefs.PaypalActivity_ContinuingLoginDays() + 1);
        outcome = Format(". ContinuingLoginDays: {0}", prefs.PaypalActivity_ContinuingLoginDays());
    }
    LogUtil::LogWarningFormat("todaySince2019: {0} , lastLoginDay: {1}{2}", today, lastDay, outcome);

    prefs.SetPaypalActivity_LastLoginDay(today);
    prefs.PaypalActivity_ContinuingLoginDates().push_back(now.ToString(dateFormat));
    // The list is edited in place through a reference, so it needs this explicit save.
    prefs.SavePaypalActivity_ContinuingLoginDates();
}

// A run that was counted before its dates were kept gets the dates it stands for, once.
void PayPalActivityModel::PatchOldUserContinueLoginDay() {
    PreferencesMgr& prefs = Prefs();
    // Makes every later game start a no-op once the dates have been filled in.
    if (prefs.PaypalActivity_HasPatchContinuingLoginDay()) return;

    const DateTime now = DateTimeMgr::Instance().GetServerCurrDateTime();
    LogUtil::LogWarningFormat("PatchOldUserContinueLoginDay() today: {0}", now.ToString(dateFormat));
    auto& dates = prefs.PaypalActivity_ContinuingLoginDates();
    // Starts at yesterday because `OnNewDay` records the current day. A run of 3 gives yesterday
    // and the day before; a run of 1 or 0 gives nothing.
    for (int daysAgo = 1; daysAgo < prefs.PaypalActivity_ContinuingLoginDays(); ++daysAgo) {
        const std::string date = now.AddDays(-daysAgo).ToString(dateFormat);
        LogUtil::LogWarningFormat("PatchOldUserContinueLoginDay() tempDate: {0}", date);
        // Skips dates already stored, which would otherwise be counted twice. New ones are
        // appended newest first; `GetContinueLoginDays` only counts, so the order does not matter
        // to it.
        if (!Contains(dates, date)) dates.push_back(date);
    }
    prefs.SetPaypalActivity_HasPatchContinuingLoginDay(true);
    prefs.SavePaypalActivity_ContinuingLoginDates();
}

}  // namespace tarvok
