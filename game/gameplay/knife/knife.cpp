/*
 * Carries one knife through its life: it slides into the hand, flies at the board, and ends by
 * sticking, striking or being dropped. `Shoot` raises the in-flight flag and enables the blade,
 * `HandleTriggerEnter` picks the outcome from the tag of what was touched, and `EndMotion` undoes
 * both on every way out. The outcomes reach the other systems as gameplay messages, with the
 * knife's position.
 */
#include "game/gameplay/knife/knife.h"

#include "framework/core/log/log_util.h"
#include "game/app/messages/game_play_msg.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/board/spin_board_system.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/knife/collider_trigger.h"
#include "game/gameplay/level/level_system.h"
#include "game/lobby/shared/transform_const.h"

namespace tarvok {

using platform::Ease;
using platform::Tweens;

void Knife::BeforeCreate() {
    templatePath = "Prefab/Knife/Knife";
    parent = TransformConst::KnifeLayer;
}

void Knife::AfterCreate() {
    KnifeBase::AfterCreate();
    blade_ = sceneObject->GetComponent<platform::Collider2D>();
    // Off until `Shoot`, so that a knife waiting in the hand touches nothing.
    blade_->SetEnabled(false);
    sceneObject->GetOrAddComponent<ColliderTrigger>().TriggerEnterAction = Bind(this, &Knife::HandleTriggerEnter);
}

// Undoes what an earlier use may have left on a pooled knife: a picture hidden by sticking, an old
// skin, a tilt from falling and a body under physics. `SlideIntoHand` sets the position and
// colour.
void Knife::OnGet() {
    ShowKnifeSprite();
    SetKnifeSprite();
    sceneObject->SetEulerAngles(Vec3(0));
    body->SetKinematic(true);
}

void Knife::SlideIntoHand() {
    constexpr float kSeconds = TimeConst::KnifeReLoadDuration;
    sceneObject->SetLocalPosition({0, -1, 0});
    sprite->color = KnifeColorConst::transparentWhite;
    motion_ = Tweens::Sequence()
                  .Append(Tweens::LocalMoveY(*sceneObject, 0, kSeconds).SetEase(Ease::OutCubic))
                  .Join(Tweens::Fade(*sprite, 1, kSeconds).SetEase(Ease::OutCubic));
}

void Knife::Shoot() {
    // The slide may be cut off halfway, with the knife still low and half faded, so place and
    // colour are set outright below.
    motion_.Kill();
    sceneObject->SetLocalPosition(Vec3(0));
    sprite->color = Color::White();
    // Raised before the blade is enabled, because `HandleTriggerEnter` ignores contacts while the
    // flag is down.
    isInFlight_ = true;
    blade_->SetEnabled(true);
    motion_ = Tweens::Move(*sceneObject, TransformConst::SpinBoardLayer->Position(), TimeConst::KnifeShootDuration)
                  .SetEase(Ease::OutExpo);
}

void Knife::EndMotion() {
    motion_.Kill();
    isInFlight_ = false;
    blade_->SetEnabled(false);
}

void Knife::Drop() {
    EndMotion();
    LetFall();
}

void Knife::HandleTriggerEnter(platform::Collider2D& other) {
    // The first contact decides. A knife that touches the board and a stuck knife together has its
    // flag lowered by the first call, so the second does nothing.
    if (!isInFlight_) return;
    const std::string& tag = other.Owner().Tag();
    if (tag == TagConst::OnBoardKnife) {
        LogUtil::LogFormat("[GamePlay.Knife] HandleTriggerEnter() tag:{0}", tag);
        OnHitOnBoardKnife();
    } else if (tag == TagConst::SpinBoard) {
        const bool canStick = GameCtrl::Instance().spinBoardSystem->CanHitKnifeToBoard();
        LogUtil::LogFormat("[GamePlay.Knife] HandleTriggerEnter() tag:{0},canHitOnSpinBoard:{1}", tag, canStick);
        // A board that refuses the knife counts as a strike on a stuck knife, and fails the stage.
        canStick ? OnHitSpinBoard() : OnHitOnBoardKnife();
    }
}

// The board shows a stuck knife in its place.
void Knife::OnHitSpinBoard() {
    EndMotion();
    HideKnifeSprite();
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::KnifeOnSpinBoard, sceneObject->Position());
}

void Knife::OnHitOnBoardKnife() {
    // Lowers the flag first, so that `KnifeSystem::OnKnifeOnKnife` does not count the striking
    // knife among those it drops.
    EndMotion();
    ExploseOut();
    // Ends play before the message goes out, so its hearers already find the state at `GameOver`.
    // The position sent is the one that `ExploseOut` has set, not the point of contact.
    GameCtrl::Instance().levelSystem->StageFailed();
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::KnifeOnKnife, sceneObject->Position());
}

// It glances off to the side to which the bottom of the board is moving.
void Knife::ExploseOut() {
    constexpr Vec2 kRecoil(0, -0.2f);
    constexpr Vec2 kForce(300, 100);
    const Vec2 entry = TransformConst::KeySpawnPosition->Position();
    // Positive speed is counter-clockwise, which moves the bottom of the board to the right: at 90
    // the force is (300, 100), at -90 it is (-300, 100). A board at rest sends the knife left.
    const float side = levelData().CurrentSpinBoardSpeed > 0 ? 1.f : -1.f;
    sceneObject->SetPosition({entry + kRecoil, 0});
    // Must come before the force, since a kinematic body does not respond to forces.
    LetFall();
    body->AddForceAtPosition({kForce.x * side, kForce.y}, entry);
}

}  // namespace tarvok
