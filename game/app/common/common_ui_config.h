// The switches of the optional screens. A screen that is off keeps its classes and its model runs, but its controller
// subscribes to nothing. The game never changes one; tests and the gallery do, before the launch.
#pragma once

namespace tarvok {

struct CommonUIConfig {
    static inline bool ActivityUI = true;
    static inline bool BasicInfoUI = true;
    static inline bool BroadcastUI = true;
    static inline bool CheckInUI = false;
    static inline bool CongratulationUI = true;
    static inline bool InviteUI = true;
    static inline bool LoadingUI = true;
    static inline bool RaffleUI = true;
    static inline bool GameLoadingUI = true;
    static inline bool LoginUI = true;
    static inline bool ReconnectUI = true;
    static inline bool UpdataUI = true;
    static inline bool WaterMaskUI = true;
    static inline bool FeedBackUI = true;
    static inline bool RateUsUI = true;
    static inline bool RedeemUI = true;
    static inline bool RewardAniUI = true;
    static inline bool TaskAchievementUI = false;
    static inline bool TipsUI = true;
    static inline bool WakeUpUI = true;
    static inline bool PayPalTrialUI = false;
    static inline bool GooglePlayCardUI = true;
};

}  // namespace tarvok
