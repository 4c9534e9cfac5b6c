// The state of play, and the rules that say whether a key may drop and whether a diamond or cash level may be offered.
// What must survive a restart lives in the preferences. A row that the tables lack throws an error that names it.
#pragma once

#include <memory>

#include "framework/core/module/base_ctrl.h"
#include "game/gameplay/level/level_types.h"

namespace tarvok {

struct DailyRewardsVO;
struct LevelVO;
struct SpinBoardVO;
struct StageVO;

class LevelDataCtrl final : public BaseCtrl {
public:
    // The skin of the knives that a stage starts with, and every player's first.
    static constexpr int StartOnBoardKnifeID = 20001;

    static LevelDataCtrl& Instance();
    static LevelType GetLevelTypeByValue(int tableValue);

    // The number that the player sees. It rises after `GamePlayMsg::LevelWin` has been delivered.
    int CurrentLevelID() const;
    void SetCurrentLevelID(int level);
    int CurrentScore() const;
    void SetCurrentScore(int score);
    int CurrentSelectedKnifeID() const;
    // Whether a level is being played.
    bool IsPlaying() const;

    // The row being played. There is none before the first level start.
    const LevelVO& CurrentLevelConfig() const;
    const StageVO& CurrentStageConfig() const;
    LevelType CurrentLevelType() const;
    bool IsCurrentStageBoss() const { return CurrentLevelType() == LevelType::Boss; }
    int CurrentLevelMaxStage() const;
    int CurrentStageTotalKnifeCount() const;
    int CurrentStageUsedKnifeCount() const { return CurrentStageTotalKnifeCount() - CurrentStageRemainedKnifeCount; }

    // Keys.
    int CurrentKeyCount() const;
    void SetCurrentKeyCount(int count);  // Kept within the bar.
    int MaxKeyCount() const;
    int MaxDailyKeyCount() const;
    int CurrentLevelCanGetKeyCount() const;
    float CurrentLevelKeyRate() const;
    bool CanAddKey() const;
    // Only when `CanAddKey`. Leaves `CurrentLevelAddedKeyCount` to the caller.
    void AddOneKey();

    // Diamonds and cash. Adding only counts them against the limits; the balances are the server's.
    int GetDayPassedSinceFirstLogin() const;
    const DailyRewardsVO& GetTodayRewardConfig() const;
    void AddDiamond(int diamonds);
    void AddCash(float cash);
    bool IsDiamondLeveLReachLimitation() const;
    bool CanShowCashLeveL() const;
    // Whether the first stage, with every knife paying the most it can, would reach the cash limit.
    bool IsCurrentLevelConfigWillReachCashLimitation() const;

    bool IsWatchAdsSkipLevel = false;
    int SkipLevelCDTimestamp = 0;          // Client seconds until which the skip button cools down.
    int SkipLevelCount = 0;                // Skips since the last cool-down began.
    int CurrentLevelIDForLevelConfig = 0;  // The id of the row that stands for the current level.
    GameState CurrentGameState = GameState::Idle;
    int CurrentStage = 0;                    // From 1.
    int CurrentStageRemainedKnifeCount = 0;  // Not yet thrown.
    bool IsCurrentStageWin = false;
    bool IsCurrentStageUsedExtraLife = false;  // Holds for the whole level.
    float CurrentSpinBoardSpeed = 0;           // Degrees a second, counter-clockwise.
    std::shared_ptr<const SpinBoardVO> CurrentSpinBoardConfig;
    int CurrentLevelAddedKeyCount = 0;  // In this attempt.
    float CurrentLevelAddedCash = 0;    // In this attempt.

private:
    void AddListener() override;
    void OnNewDay();
};

}  // namespace tarvok
