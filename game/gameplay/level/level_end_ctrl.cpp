/*
 * Runs the closing steps of a level as a chain that waits on the player. `RunBalance` copies the
 * result and starts the sequence; a step stores itself in `task` and opens a screen, and
 * `NextBalanceStage` completes whichever step is stored. A lost stage goes another way: it offers
 * a continue, or reports that none is left.
 */
#include "game/gameplay/level/level_end_ctrl.h"

#include "framework/core/dispatch/dispatchers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/gameplay/level/level_data_ctrl.h"

namespace tarvok {

void LevelEndCtrl::AddListener() {
    GamePlayDispatcher& gamePlay = GamePlayDispatcher::Instance();
    Listen(gamePlay, GamePlayMsg::StageFailed, Bind(this, &LevelEndCtrl::ExtraLifeStage));
    Listen(gamePlay, GamePlayMsg::LevelWin, Bind(this, &LevelEndCtrl::LevelWinStage));
    Listen(gamePlay, GamePlayMsg::LevelFailed, Bind(this, &LevelEndCtrl::LevelFailedStage));
    Listen(ctrlDispatcher, CtrlMsg::Play_NextBalanceStage, Bind(this, &LevelEndCtrl::NextBalanceStage));
    Listen(ctrlDispatcher, CtrlMsg::Play_GameOver, Bind(this, &LevelEndCtrl::GameDisposeEvent));
    Listen(ctrlDispatcher, CtrlMsg::Play_Game, Bind(this, &LevelEndCtrl::GameDisposeEvent));
}

void LevelEndCtrl::ExtraLifeStage() {
    if (LevelDataCtrl::Instance().IsCurrentStageUsedExtraLife)
        return ctrlDispatcher->Dispatch(CtrlMsg::Play_NoExtraLife);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ExtraLifeUI_Open);
}

void LevelEndCtrl::RunBalance(LevelStatus status) {
    levelStatus = status;
    // Copied now because `LevelSystem` raises the level number after `LevelWin` has been
    // delivered, and zeroes the score after `LevelFailed`.
    playedLevel = LevelDataCtrl::Instance().CurrentLevelID();
    playedScore = LevelDataCtrl::Instance().CurrentScore();
    balanceTaskStage = Create<TaskSequence>();
    balanceTaskStage->Add(Bind(this, &LevelEndCtrl::RewardBoxStage))
        .Add(Bind(this, &LevelEndCtrl::ResultStage))
        .Add(Bind(this, &LevelEndCtrl::GameOverStage))
        .Run();
}

void LevelEndCtrl::RewardBoxStage(TaskProcedure& step) {
    // Stored before the step can complete, since completing it may start the next step, which
    // stores itself in the same field.
    task = step;
    const LevelDataCtrl& data = LevelDataCtrl::Instance();
    // Unless the bar is exactly full there is no chest to open, and the chain goes straight on to
    // the result.
    if (data.CurrentKeyCount() != data.MaxKeyCount()) return step.InvokeComplete();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ChestUI_Open);
}

void LevelEndCtrl::ResultStage(TaskProcedure& step) {
    task = step;
    const bool isWon = levelStatus == LevelStatus::Win;
    UICtrlDispatcher::Instance().Dispatch(isWon ? UICtrlMsg::WinUI_Open : UICtrlMsg::DefeatedUI_Open);
}

void LevelEndCtrl::GameOverStage(TaskProcedure& step) {
    task = step;
    ctrlDispatcher->Dispatch(CtrlMsg::Play_GameOver);
}

void LevelEndCtrl::NextBalanceStage() {
    // A message that comes while no step waits is ignored.
    if (task) task->InvokeComplete();
}

// Also bound to `Play_Game`, so a new game does not inherit a step from the chain before it.
void LevelEndCtrl::GameDisposeEvent() {
    levelStatus = LevelStatus::Null;
    balanceTaskStage = nullptr;
    task = nullptr;
}

}  // namespace tarvok
