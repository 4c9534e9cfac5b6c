/*
 * Derives the player's check-in position from two server values, `day` and `next_time`, and the
 * number of rows in the table. `day` is clamped to the table, and the other answers build on that
 * clamped count. Init must run before any query that reads the server record.
 */
#include "game/social/check_in/check_in_global.h"

#include <algorithm>

#include "framework/core/module/module_mgr.h"
#include "game/app/info/info_model.h"
#include "game/config/tables/social_tables.h"

namespace tarvok {

void CheckInGlobal::Init() { infoModel_ = GetModel<InfoModel>(); }

const BasicDailyCheckIn& CheckInGlobal::DailyCheckIn() const { return *infoModel_->basic()->daily_check_in; }
int CheckInGlobal::GetCheckInAllDays() const { return CheckInVOModel::Instance().GetCount(); }
int CheckInGlobal::GetSeverCheckInDays() const { return std::clamp(DailyCheckIn().day, 0, GetCheckInAllDays()); }
// With 3 days recorded this gives 3 while today is open, and 4 once it is taken.
int CheckInGlobal::GetCheckInDays() const { return TodayReceiveReward() ? GetNowCheckInDays() : GetSeverCheckInDays(); }
int CheckInGlobal::GetNowCheckInDays() const { return std::min(GetSeverCheckInDays() + 1, GetCheckInAllDays()); }

bool CheckInGlobal::IsNeedOpenUI() const {
    const int daysLeft = GetCheckInAllDays() - GetSeverCheckInDays();
    return daysLeft > 1 || (daysLeft == 1 && DailyCheckIn().next_time <= 0);
}

bool CheckInGlobal::TodayReceiveReward() const { return !IsNeedOpenUI() || DailyCheckIn().next_time != 0; }

int CheckInGlobal::RewardInDays(int days) const {
    if (!IsNeedOpenUI()) return 0;
    // Capped at the last row: with 29 of 30 days recorded, today and tomorrow both read day 30.
    return CheckInVOModel::Instance().RequireVO(std::min(GetSeverCheckInDays() + days, GetCheckInAllDays()))->reward;
}

// Exactly one of the two flags must be set; both, neither or a missing row give Null.
AdsType CheckInGlobal::GetAnyAds(int day) const {
    const auto row = CheckInVOModel::Instance().GetVO(day);
    if (row && row->interstitial == 1 && row->video == 0) return AdsType::interstitial;
    if (row && row->interstitial == 0 && row->video == 1) return AdsType::Video;
    return AdsType::Null;
}

}  // namespace tarvok
