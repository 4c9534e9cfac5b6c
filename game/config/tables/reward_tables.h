// The tables that say what play pays, and how much of it a day.
#pragma once

#include "game/config/config_table.h"

namespace tarvok {

// Row n applies on the player's nth day, and the last row from then on. A range is a lowest and a highest value.
struct DailyRewardsVO final : ConfigRow<DailyRewardsVO> {
    static constexpr TableInfo kTable{"DailyRewards", "M_每日产出表_A.xlsx"};

    std::vector<int> diamondsRange;  // Per knife in a diamond level.
    int maxDiamonds = 0;
    std::vector<float> cashRange;  // Per knife in a cash level.
    std::vector<float> newCashRange;
    float dailyMax = 0;
    float newDailyMax = 0;
    std::vector<int> levelDiamondsRange;
    int levelDiamondsMax = 0;
    int randomAdNum = 0;
    std::vector<int> randomAdRewards;
    int randomAdMax = 0;
    std::vector<int> chestTypeNum;            // Little and big chests in a set.
    std::vector<float> chestTypeProbability;  // With p first, a big chest holds cash with the chance 1 - 2p.
    std::vector<int> lessDiamondsSection;
    std::vector<int> bigDiamondsSection;
    std::vector<float> bigCashSection;
    int chestDiamondsMax = 0;
    float chestCashMax = 0;
    float allCashRewardsMax = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardsVO, (BaseVO),
                      (diamondsRange, maxDiamonds, cashRange, newCashRange, dailyMax, newDailyMax, levelDiamondsRange,
                       levelDiamondsMax, randomAdNum, randomAdRewards, randomAdMax, chestTypeNum, chestTypeProbability,
                       lessDiamondsSection, bigDiamondsSection, bigCashSection, chestDiamondsMax, chestCashMax,
                       allCashRewardsMax))
class DailyRewardsVOModel final : public ConfigTable<DailyRewardsVOModel, DailyRewardsVO> {};

// The overall cash cap on the player's nth day.
struct rewardsMaxVO final : ConfigRow<rewardsMaxVO> {
    static constexpr TableInfo kTable{"rewardsMax", "Z_总产出上限表_A.xlsx"};

    float allCashRewardsMax = 0;
};
BOOST_DESCRIBE_STRUCT(rewardsMaxVO, (BaseVO), (allCashRewardsMax))
class rewardsMaxVOModel final : public ConfigTable<rewardsMaxVOModel, rewardsMaxVO> {};

// By the player's age in months.
struct NinthBoxVO final : ConfigRow<NinthBoxVO> {
    static constexpr TableInfo kTable{"NinthBox", "J_九宫宝箱大奖_A.xlsx"};

    std::vector<int> frequency;  // The first and last draw at which the big chest can come.
};
BOOST_DESCRIBE_STRUCT(NinthBoxVO, (BaseVO), (frequency))
class NinthBoxVOModel final : public ConfigTable<NinthBoxVOModel, NinthBoxVO> {};

// Row n applies after n declined offers.
struct WinTimesVO final : ConfigRow<WinTimesVO> {
    static constexpr TableInfo kTable{"WinTimes", "B_倍数奖励表_A.xlsx"};

    std::vector<int> multipleSection;  // The lowest multiplier, and one above the highest.
    float resetProbability = 0;        // The row's weight in the reset draw.
};
BOOST_DESCRIBE_STRUCT(WinTimesVO, (BaseVO), (multipleSection, resetProbability))
class WinTimesVOModel final : public ConfigTable<WinTimesVOModel, WinTimesVO> {};

// By the kind of interstitial.
struct adVO final : ConfigRow<adVO> {
    static constexpr TableInfo kTable{"ad", "C_插屏概率表_A.xlsx"};

    float probabilityAd = 0;
};
BOOST_DESCRIBE_STRUCT(adVO, (BaseVO), (probabilityAd))
class adVOModel final : public ConfigTable<adVOModel, adVO> {};

}  // namespace tarvok
