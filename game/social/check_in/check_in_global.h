// Where the player stands in the run of daily check-ins, worked out from the server's record and the "CheckIn" table.
#pragma once

#include <array>

#include "framework/core/module/base_model.h"
#include "framework/core/singleton/singleton.h"

namespace tarvok {

class InfoModel;
struct BasicDailyCheckIn;

enum class AdsType { Null = 1, interstitial = 2, Video = 3 };

// The days that the window shows: during the first week, and after it.
class CheckInModel final : public BaseModel {
public:
    static constexpr std::array oneWeekList{1, 2, 3, 4, 5, 6, 7};
    static constexpr std::array specialList{7, 14, 21, 28, 29, 30};
};

class CheckInGlobal final : public Singleton<CheckInGlobal> {
public:
    void Init();

    const BasicDailyCheckIn& DailyCheckIn() const;
    int GetSeverCheckInDays() const;  // Not counting today.
    int GetCheckInAllDays() const;
    int GetCheckInDays() const;     // Shown as done: today too, once it is taken.
    int GetNowCheckInDays() const;  // The day being checked in.
    bool IsOneWeek() const { return GetSeverCheckInDays() < static_cast<int>(CheckInModel::oneWeekList.size()); }
    int IsOneWeekInt() const { return IsOneWeek() ? 0 : 1; }

    bool IsNeedOpenUI() const;
    bool TodayReceiveReward() const;
    // Diamonds; 0 when the run has nothing left to show.
    int GetTodayReward() const { return RewardInDays(1); }
    int GetTomorrowReward() const { return RewardInDays(2); }

    AdsType GetAds() const { return GetAnyAds(GetNowCheckInDays()); }
    AdsType GetAnyAds(int day) const;

private:
    int RewardInDays(int days) const;

    Handle<InfoModel> infoModel_;
};

}  // namespace tarvok
