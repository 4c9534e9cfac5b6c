// The time-limited cash task: one payout for enough time online and enough invited friends. Times are seconds, and
// moments are on the server's clock.
#pragma once

#include "framework/core/module/base_model.h"

namespace tarvok {

struct PayPalTrialFriendInfo {
    std::string uid;
    std::string headUrl;
    std::string userName;
    std::string inviteCode{};
    int validOnlineTime = 0;
};

class PayPalTrialModel final : public BaseModel {
public:
    static constexpr int RequireCoolingCount = 1;

    bool IsPayPalTrialFuctionOpen() const;
    // 1 once the player has been online for long enough.
    int CurrentCoolingCount() const { return OnlineSecondsLeft() <= 0 ? 1 : 0; }
    int CurrentFriendsCount() const { return FriendInfos ? static_cast<int>(FriendInfos->size()) : 0; }
    bool HasEnoughFriends() const { return CurrentFriendsCount() >= RequireFriendsCount; }
    // Too little time is left for a video to cut it.
    bool hasReachMinAdCoolingTime() const {
        return AdCanReduceTimeThreshold >= RequireOnlineTime - PlayerValidOnlineTime;
    }
    bool CanPayPalTrialShowInRedeemUI() const;

    // Negative once the moment has passed.
    int64_t OnlineSecondsLeft() const;
    int64_t AdCoolingSecondsLeft() const;

    bool IsPayPalTrialRedeemed = false;
    double PayPalTrialUSD = 0;
    int RequireFriendsCount = 0;
    int RequireOnlineTime = 0;
    int PlayerValidOnlineTime = 0;
    int64_t PayPalCoolingTimeStamp = 0;  // When the online requirement will be met.
    int TodayWatchAdCount = 0;
    int64_t AdCoolingTimeStamp = 0;  // When the next video is allowed.
    int AdCoolingSeconds = 0;
    int AdDailyLimitCount = 0;
    float AdReduceHour = 0;
    int AdCanReduceTimeThreshold = 0;
    std::optional<std::vector<PayPalTrialFriendInfo>> FriendInfos;

private:
    void AddListener() override;
    void OnGameStart();
};

}  // namespace tarvok
