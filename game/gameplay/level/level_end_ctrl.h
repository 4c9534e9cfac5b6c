// Decides which screens follow a lost stage or the end of a level. A level's end is a chain: the chest when the key bar
// is full, the win or defeat screen, then `Play_GameOver`. A screen ends its step with `Play_NextBalanceStage`.
#pragma once

#include "framework/core/flow/task_sequence.h"
#include "framework/core/module/base_ctrl.h"
#include "game/gameplay/level/level_types.h"

namespace tarvok {

class LevelEndCtrl final : public BaseCtrl {
public:
    // `Null` unless a chain is running.
    LevelStatus levelStatus = LevelStatus::Null;
    // Of the level that has ended. The preferences move on before a chest lets the result screen open.
    int playedLevel = 0;
    int playedScore = 0;

private:
    void AddListener() override;

    void ExtraLifeStage();
    void LevelWinStage() { RunBalance(LevelStatus::Win); }
    void LevelFailedStage() { RunBalance(LevelStatus::failed); }
    void RunBalance(LevelStatus status);
    void RewardBoxStage(TaskProcedure& step);
    void ResultStage(TaskProcedure& step);
    void GameOverStage(TaskProcedure& step);
    void NextBalanceStage();
    void GameDisposeEvent();

    Owned<TaskSequence> balanceTaskStage;
    Handle<TaskProcedure> task;  // The step that waits.
};

}  // namespace tarvok
