// The tables that make up a level: its stages, the board with its motion, the knives and the background.
#pragma once

#include "game/config/config_table.h"

namespace tarvok {

// Ids run from 1 in the order of play.
struct LevelVO final : ConfigRow<LevelVO> {
    static constexpr TableInfo kTable{"Level", "L_Level表_C.xlsx"};

    std::vector<int> stageIDs;  // "Stage" rows, in the order of play.
    std::vector<float> speedGroup;
    int levelType = 0;         // 1 normal, 2 diamond, 3 cash, 4 boss.
    int keyNum = 0;            // The most keys that the level drops.
    float keyProbability = 0;  // Per stuck knife.
    float speedNum = 0;        // Degrees a second at a relative speed of 1.
    int passRewards = 0;
    int skipLevelRewards = 0;
    bool gpCardRewards = false;  // A win offers a card.
    bool CanDropPayPalAndCandy = false;
};
BOOST_DESCRIBE_STRUCT(LevelVO, (BaseVO),
                      (stageIDs, speedGroup, levelType, keyNum, keyProbability, speedNum, passRewards, skipLevelRewards,
                       gpCardRewards, CanDropPayPalAndCandy))
class LevelVOModel final : public ConfigTable<LevelVOModel, LevelVO> {};

// One board of a level.
struct StageVO final : ConfigRow<StageVO> {
    static constexpr TableInfo kTable{"Stage", "S_Stage表_C.xlsx"};

    bool hasStartKnife = false;
    std::vector<int> startKnifeAngle;  // Degrees.
    int nifeCount = 0;                 // The knives to throw.
    int combineMotionID = 0;           // A "SingleMotion" row.
};
BOOST_DESCRIBE_STRUCT(StageVO, (BaseVO), (hasStartKnife, startKnifeAngle, nifeCount, combineMotionID))
class StageVOModel final : public ConfigTable<StageVOModel, StageVO> {};

// How a board turns.
struct SingleMotionVO final : ConfigRow<SingleMotionVO> {
    static constexpr TableInfo kTable{"SingleMotion", "D_单个运动表_C.xlsx"};

    std::string rule;  // "from,next,seconds to get there,seconds to stay", joined by "|".
};
BOOST_DESCRIBE_STRUCT(SingleMotionVO, (BaseVO), (rule))
class SingleMotionVOModel final : public ConfigTable<SingleMotionVOModel, SingleMotionVO> {};

struct SpinBoardVO final : ConfigRow<SpinBoardVO> {
    static constexpr TableInfo kTable{"SpinBoard", "Z_转盘表_C.xlsx"};

    std::string spritePath;
    int boardType = 0;   // As LevelVO::levelType.
    std::string colour;  // Of its dust: six hexadecimal digits, no "#".
    int vioceType = 0;   // 1 sounds like wood, 2 like fruit.
};
BOOST_DESCRIBE_STRUCT(SpinBoardVO, (BaseVO), (spritePath, boardType, colour, vioceType))
class SpinBoardVOModel final : public ConfigTable<SpinBoardVOModel, SpinBoardVO> {};

struct BackgroundVO final : ConfigRow<BackgroundVO> {
    static constexpr TableInfo kTable{"Background", "B_背景表_C.xlsx"};

    std::string spritePath;
};
BOOST_DESCRIBE_STRUCT(BackgroundVO, (BaseVO), (spritePath))
class BackgroundVOModel final : public ConfigTable<BackgroundVOModel, BackgroundVO> {};

// Every player owns the first row.
struct KnifeVO final : ConfigRow<KnifeVO> {
    static constexpr TableInfo kTable{"Knife", "D_刀表_C.xlsx"};

    std::string spritePath;
    int knifeType = 0;
};
BOOST_DESCRIBE_STRUCT(KnifeVO, (BaseVO), (spritePath, knifeType))
class KnifeVOModel final : public ConfigTable<KnifeVOModel, KnifeVO> {};

// A knife as the shop shows it; mapped from a KnifeVO.
struct KnifeInfo {
    bool isUnlock = false;
    int id = 0;
    std::optional<std::string> spritePath;  // None: the knife has no picture.
    int knifeType = 0;
};
BOOST_DESCRIBE_STRUCT(KnifeInfo, (), (isUnlock, id, spritePath, knifeType))

// Row n prices the nth knife unlocked.
struct knifeSkinVO final : ConfigRow<knifeSkinVO> {
    static constexpr TableInfo kTable{"knifeSkin", "D_刀皮肤消耗表_A.xlsx"};

    int knifeSkin = 0;  // The change in diamonds, so negative.
};
BOOST_DESCRIBE_STRUCT(knifeSkinVO, (BaseVO), (knifeSkin))
class knifeSkinVOModel final : public ConfigTable<knifeSkinVOModel, knifeSkinVO> {};

}  // namespace tarvok
