// The rows of the "Common" and "AppCommon" tables under their names, in id order. They are set each time the tables
// are parsed, and outlive the models.
#pragma once

#include <string>
#include <vector>

namespace tarvok {

struct CommonVOStatic {
    static inline int adCountDown = 0;          // Seconds before a "no thanks" button shows.
    static inline float continueCountDown = 0;  // Seconds.
    static inline int adGetKey = 0;             // Keys for one video.
    static inline int continueNum = 0;
    static inline int BeInvitedReward = 0;
    static inline int InviteReward = 0;
    static inline int InvitedManLevel = 0;
    static inline int skinCost = 0;
    static inline int keyMaxNumDaiy = 0;  // Keys a day.
    static inline int flipKnifeScore = 0;
    static inline int keyMax = 0;  // Keys that fill the bar.
    static inline int multipleSucMax = 0;
    static inline int defeatedAdClick = 0;          // Videos before a cool-down.
    static inline int adTime = 0;                   // That cool-down: minutes after a level, seconds in the shop.
    static inline std::vector<int> adRewardsRange;  // The shop video's lowest reward, and one above its highest.
    static inline int normalLevelCountAfter100Level = 0;
    static inline float cashLevelRateAfter100Level = 0;
    static inline float diamondLevelRateAfter100Level = 0;
    static inline int adRewardsMax = 0;
    static inline int rateUsLevel = 0;
    static inline int noThanksUiClick = 0;  // Declined continues after which "no thanks" shows at once.
    static inline float cashSpinMax = 0;    // All that cash levels ever pay.
    static inline float gpCardtimes = 0;    // Hours between two rounds of the card task.
    static inline std::vector<float> paypalCradRewardOnceKnife;
    static inline std::vector<int> passLevelCandyRewards;
    static inline int paypalCardMax = 0;
    static inline int CandyMax = 0;
    static inline int CandyMaxDaily = 0;
    static inline int AwardXmasKnifeID = 0;
    static inline int BackgroundChangeGap = 0;  // Levels with the same background; not 0.
    static inline int SpinBoardChangeGap = 0;   // Levels with the same board; not 0.
    static inline int ChooseKnifeAdMax = 0;     // Shop videos a day.

    // Throws when a row is missing, has no value, or should hold a list and does not.
    static void InitField();
};

struct AppCommonVOStatic {
    static inline int InviteReward = 0;
    static inline std::string ShareContentWhiteList;  // In the share texts {0} is the game and {1} the player's code.
    static inline std::string ShareContentBlackList;
    static inline std::string ShareContentPayPalTrial;
    static inline int gpCardRewardDailyMaxCount = 0;
    static inline std::string gpCardTips;
    static inline std::string gpCardExchangeTip;

    // Throws when a row is missing, has no value, or should hold a list and does not.
    static void InitField();
};

}  // namespace tarvok
