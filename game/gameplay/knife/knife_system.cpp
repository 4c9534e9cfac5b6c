/*
 * Moves knives between the pool, the hand and the list of thrown ones, driven by gameplay
 * messages. A throw passes the knife from the hand to `shootedKnifes`, lowers the stage's
 * remaining count and draws the next knife. Thrown knives stay in the list after they stick or
 * fall, until a stage or level message returns them all. The count in `LevelDataCtrl` includes the
 * knife in the hand, so it must be set before a message that refills the hand.
 */
#include "game/gameplay/knife/knife_system.h"

#include "framework/core/log/log_util.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/base/object_pool_manager.h"
#include "game/gameplay/board/board_style.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {

void KnifeSystem::Init() {
    constexpr size_t kUsualKnivesInStage = 16;
    // Sets capacity, not a limit: a seventeenth knife merely makes the list grow.
    shootedKnifes.reserve(kUsualKnivesInStage);
}

void KnifeSystem::AddListener() {
    // Clears without refilling, because the new stage's knife count is not set until just before
    // `StageStart`, which refills the hand.
    ListenGamePlay(GamePlayMsg::LevelStart, Bind(this, &KnifeSystem::DirectRecycleKnife));
    ListenGamePlay(GamePlayMsg::LevelWin, Bind(this, &KnifeSystem::ResetHand));
    ListenGamePlay(GamePlayMsg::LevelFailed, Bind(this, &KnifeSystem::ResetHand));
    ListenGamePlay(GamePlayMsg::StageStart, Bind(this, &KnifeSystem::ResetHand));
    ListenGamePlay(GamePlayMsg::StageExtraLife, Bind(this, &KnifeSystem::OnStageExtraLife));
    ListenGamePlay(GamePlayMsg::StageWin, Bind(this, &KnifeSystem::DirectRecycleKnife));
    ListenGamePlay(GamePlayMsg::StageFailed, Bind(this, &KnifeSystem::DirectRecycleKnife));
    ListenGamePlay(GamePlayMsg::ShootKnife, Bind(this, &KnifeSystem::OnShootKnife));
    ListenGamePlay(GamePlayMsg::KnifeOnSpinBoard, Bind(this, &KnifeSystem::OnKnifeOnSpinBoard));
    ListenGamePlay(GamePlayMsg::KnifeOnKnife, Bind(this, &KnifeSystem::OnKnifeOnKnife));
}

bool KnifeSystem::HasKnifeInFlight() const {
    return std::ranges::any_of(shootedKnifes, [](const Handle<Knife>& thrown) { return thrown->IsInFlight(); });
}

void KnifeSystem::OnShootKnife() {
    LevelDataCtrl& data = levelData();
    if (data.CurrentGameState != GameState::WaitingForShoot) {
        return LogUtil::LogFormat("[KnifeSystem] OnShootKnife() levelData.CurrentGameState:{0},not shoot",
                                  NameOf(data.CurrentGameState));
    }
    // After the last throw the hand is empty while the state still allows shooting.
    if (!knife) return;
    knife->Shoot();
    shootedKnifes.push_back(std::exchange(knife, nullptr));
    AudioMgr::Instance().PlayDynamicEffect(AudioPathConst::Sound_ShootKnife);
    // Lowered before the reload, which reads it. With one knife left, the throw brings the count
    // to 0 and the hand stays empty.
    --data.CurrentStageRemainedKnifeCount;
    ReLoadKnife();
}

void KnifeSystem::OnKnifeOnSpinBoard() {
    BoardStyle::PlayHitSound();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalActivityAddPayPalCard);
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    preferences.SetPaypalActivity_ThrowKnifeTimes(preferences.PaypalActivity_ThrowKnifeTimes() + 1);
}

void KnifeSystem::OnKnifeOnKnife() {
    AudioMgr::Instance().PlayDynamicEffect(AudioPathConst::Sound_KnifeOnKnife);
    // Starts afresh at each strike, so a count left by a declined continue is not paid out later.
    droppedKnifeCount_ = 0;
    for (const Handle<Knife>& thrown : shootedKnifes) {
        if (!thrown->IsInFlight()) continue;
        // These knives were already taken off the remaining count, so they are tallied here for
        // `OnStageExtraLife` to give back.
        thrown->Drop();
        ++droppedKnifeCount_;
    }
}

void KnifeSystem::OnStageExtraLife() {
    // `LevelSystem` has already returned the knife that struck. With 3 left and 2 dropped, the
    // count goes from 3 to 4 there and to 6 here. The exchange empties the tally, so the knives
    // are returned once. This must precede `ResetHand`, which draws no knife at a count of 0.
    levelData().CurrentStageRemainedKnifeCount += std::exchange(droppedKnifeCount_, 0);
    ResetHand();
}

void KnifeSystem::ResetHand() {
    DirectRecycleKnife();
    ReLoadKnife();
}

void KnifeSystem::ReLoadKnife() {
    if (levelData().CurrentStageRemainedKnifeCount == 0) return;
    knife = ObjectPoolManager::Instance().KnifePool->GetObject();
    knife->SlideIntoHand();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GamePlayUI_Refresh);
}

void KnifeSystem::DirectRecycleKnife() {
    // The knife in the hand joins the thrown ones so that one loop returns them all. An empty hand
    // adds a null handle, which the loop skips.
    shootedKnifes.push_back(std::exchange(knife, nullptr));
    for (const Handle<Knife>& used : shootedKnifes) {
        if (used && used->sceneObject) ObjectPoolManager::Instance().KnifePool->RecycleObject(used.Get());
    }
    shootedKnifes.clear();
}

}  // namespace tarvok
