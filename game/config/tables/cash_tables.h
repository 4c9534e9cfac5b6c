// The tables of the wallet: redeem amounts, gift cards and the seasonal activity.
#pragma once

#include "game/config/config_table.h"

namespace tarvok {

struct RedeemVO final : ConfigRow<RedeemVO> {
    static constexpr TableInfo kTable{"Redeem", "P_PP卡兑换_A.xlsx"};

    int amount = 0;  // Whole dollars.
    std::string unit;
};
BOOST_DESCRIBE_STRUCT(RedeemVO, (BaseVO), (amount, unit))
class RedeemVOModel final : public ConfigTable<RedeemVOModel, RedeemVO> {};

// The cards that levels offer, in order. The last row is never granted.
struct GPCardVO final : ConfigRow<GPCardVO> {
    static constexpr TableInfo kTable{"GPCard", "G_谷歌卡表_A.xlsx"};

    float card = 0;  // Dollars.
};
BOOST_DESCRIBE_STRUCT(GPCardVO, (BaseVO), (card))
class GPCardVOModel final : public ConfigTable<GPCardVOModel, GPCardVO> {};

// One round of four steps.
struct GPCardTaskVO final : ConfigRow<GPCardTaskVO> {
    static constexpr TableInfo kTable{"GPCardTask", "G_谷歌卡日常任务_A.xlsx"};

    std::vector<int> levelArray;                   // Levels to win in each step.
    std::vector<std::vector<float>> randomReward;  // Each step's lowest and highest value.
};
BOOST_DESCRIBE_STRUCT(GPCardTaskVO, (BaseVO), (levelArray, randomReward))
class GPCardTaskVOModel final : public ConfigTable<GPCardTaskVOModel, GPCardTaskVO> {};

// A seasonal card.
struct PayPalActivityVO final : ConfigRow<PayPalActivityVO> {
    static constexpr TableInfo kTable{"PayPalActivity", "P_PayPal卡活动表_C.xlsx"};

    int PayPalCardPrice = 0;          // In special coins.
    std::vector<int> MissionIDArray;  // Up to three "PayPalMission" rows.
    std::string ActivityOpening;      // yyyyMMdd
};
BOOST_DESCRIBE_STRUCT(PayPalActivityVO, (BaseVO), (PayPalCardPrice, MissionIDArray, ActivityOpening))
class PayPalActivityVOModel final : public ConfigTable<PayPalActivityVOModel, PayPalActivityVO> {};

struct PayPalMissionVO final : ConfigRow<PayPalMissionVO> {
    static constexpr TableInfo kTable{"PayPalMission", "P_PayPal任务类型表_C.xlsx"};

    int MissionType = 0;
    std::optional<std::string> MissionDesc;  // "{N}" stands for the target.
    int AchieveCondition = 0;                // The target; for type 8 another card's id.
};
BOOST_DESCRIBE_STRUCT(PayPalMissionVO, (BaseVO), (MissionType, MissionDesc, AchieveCondition))
class PayPalMissionVOModel final : public ConfigTable<PayPalMissionVOModel, PayPalMissionVO> {};

}  // namespace tarvok
