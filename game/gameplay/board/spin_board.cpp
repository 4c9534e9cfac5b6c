/*
 * Runs one reusable board: each stage clears it, places the start knives and grows it in, and each
 * thrown knife that lands is added to the same list. Knife positions are kept as angles in the
 * board's own frame, so they stay valid while it turns, and the hit test compares those angles
 * with the one now facing the hand. A landing knife either bursts the board and wins the stage or
 * sets off a flash and a shake. Growing and shaking move the parent layer, not the board object,
 * whose rotation belongs to SpinBoardSystem.
 */
#include "game/gameplay/board/spin_board.h"

#include <cmath>

#include "framework/core/log/log_util.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/base/object_pool_manager.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/knife/knife_system.h"
#include "game/gameplay/level/level_system.h"
#include "game/lobby/shared/transform_const.h"

namespace tarvok {

using platform::Ease;
using platform::Rotated;
using platform::SpriteRenderer;
using platform::Tweens;

void SpinBoard::BeforeCreate() {
    templatePath = "Prefab/SpinBoard/SpinBoard";
    parent = TransformConst::SpinBoardLayer;
}

void SpinBoard::AfterCreate() {
    spinBoardSprite = sceneObject->Child("SpinBoardSprite").GetComponent<SpriteRenderer>();
    spinBoardWhiteSprite = sceneObject->Child("SpinBoardWhiteSprite").GetComponent<SpriteRenderer>();
    // The rest position is read once, before a shake has moved the layer, and each shake returns
    // to it.
    startSpinBoardLayerPosition = parent->Position();
    SetWhiteMaterialAlpha(0);
}

void SpinBoard::SetSpinBoardSprite(const std::shared_ptr<platform::Sprite>& sprite) {
    spinBoardSprite->sprite = sprite;
    spinBoardWhiteSprite->sprite = sprite;
}

// The board is hidden first and shown again only in ScaleOutSpinBoard, so the start knives are
// placed unseen.
void SpinBoard::OnStageStart() {
    sceneObject->SetActive(false);
    RecycleAllOnBoardKnifes();
    parent->SetLocalScale(Vec3(1));
    CreateStartKnifes();
    ScaleOutSpinBoard();
}

void SpinBoard::RecycleAllOnBoardKnifes() {
    for (const Handle<OnBoardKnife>& stuck : onBoardKnifes)
        ObjectPoolManager::Instance().OnBoardKnifePool->RecycleObject(stuck.Get());
    // Without this the next stage would hand the same knives to the pool a second time.
    onBoardKnifes.clear();
}

void SpinBoard::CreateStartKnifes() {
    const StageVO& stage = levelData().CurrentStageConfig();
    if (!stage.hasStartKnife) return;
    for (const int angle : stage.startKnifeAngle) CreateKnifeAtAngle(static_cast<float>(angle), true);
}

void SpinBoard::ScaleOutSpinBoard() {
    constexpr float kStartScale = 0.05f;
    parent->SetLocalScale(Vec3(kStartScale));
    sceneObject->SetActive(true);
    Tweens::Scale(*parent, Vec3(1), TimeConst::SpinBoardBounceOut).SetEase(Ease::OutBack);
}

float SpinBoard::AngleSigned(Vec3 first, Vec3 second, Vec3 axis) {
    constexpr float kDegreesPerRadian = 57.29578f;
    // Both arguments carry the product of the two lengths, which cancels out, so `first` and
    // `second` need not be unit vectors; `axis` must be.
    return std::atan2(glm::dot(axis, glm::cross(first, second)), glm::dot(first, second)) * kDegreesPerRadian;
}

// Measures from the given direction to the board's up, which gives clockwise degrees in the
// board's frame. With the hand straight below, an unturned board gives 180; turned 90
// counter-clockwise it gives -90, wrapped to 270.
float SpinBoard::AngleFacing(Vec3 position) const {
    const Vec3 up(Rotated({0, 1}, sceneObject->Rotation()), 0);
    return platform::WrapDegrees(AngleSigned(position, up, {0, 0, 1}));
}

float SpinBoard::IncomingAngle() const { return AngleFacing(TransformConst::KnifeLayer->Position()); }

bool SpinBoard::CanHitKnifeToBoard() const {
    const float incoming = IncomingAngle();
    return std::ranges::none_of(onBoardKnifes, [incoming](const Handle<OnBoardKnife>& stuck) {
        // With a knife stuck at 100, an arrival at 108.5 is refused and one at 109 passes, since a
        // gap of exactly 9 is enough. An empty board accepts any angle.
        return std::abs(stuck->Angle - incoming) < kMinKnifeGapDegrees;
    });
}

OnBoardKnife& SpinBoard::CreateOnBoardKnife() {
    OnBoardKnife& stuck = ObjectPoolManager::Instance().OnBoardKnifePool->GetObject();
    stuck.sceneObject->SetParent(&*sceneObject, false);
    onBoardKnifes.push_back(stuck);
    return stuck;
}

void SpinBoard::CreateKnifeAtAngle(float angle, bool isStartKnife) {
    LogUtil::LogFormat("[GamePlay.SpinBoard] CreateKnifeAtAngle() angle: {0}", angle);
    OnBoardKnife& stuck = CreateOnBoardKnife();
    stuck.Angle = angle;
    stuck.isStartKnife = isStartKnife;
    stuck.SetKnifeSprite();
    // Angles run clockwise but Rotated turns counter-clockwise, hence the minus sign. An angle of
    // 90 puts the knife at (2, 0), turned by 90.
    stuck.sceneObject->SetLocalPosition({Rotated({0, knifeStayRound}, -angle), 0});
    stuck.sceneObject->SetLocalRotation(180 - angle);  // Tip to the centre.
}

void SpinBoard::CreateKnifeAtLocalPosition(Vec3 localPosition) {
    const GameCtrl& game = GameCtrl::Instance();
    // Uses the same measure as CanHitKnifeToBoard, so the position has to be given in the frame of
    // the knife layer's Position(), not in the board's own.
    CreateKnifeAtAngle(AngleFacing(localPosition), false);
    // Scored before the win is decided, so StageWin already finds the last knife's point counted.
    game.levelSystem->AddScore(1);
    // Having none left to throw is not enough: while another knife is still flying, this hit only
    // flashes and shakes, and the later one decides the stage. The landing knife must no longer
    // count as in flight here.
    if (levelData().CurrentStageRemainedKnifeCount <= 0 && !game.knifeSystem->HasKnifeInFlight()) {
        DoSpinBoardExplosion();
        game.levelSystem->StageWin();
    } else {
        DoGetShootedWhiteLight();
        DoShakeSpinBoard();
    }
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GamePlayUI_Refresh);
}

// The knives fall on under the knife layer until the next stage takes them back.
void SpinBoard::DoSpinBoardExplosion() {
    // The list is not cleared, because RecycleAllOnBoardKnifes needs it to find the fallen knives
    // at the next stage.
    for (const Handle<OnBoardKnife>& stuck : onBoardKnifes) {
        // Moved out from under the board first, or hiding the board below would hide the knives
        // with it.
        stuck->sceneObject->SetParent(&*TransformConst::KnifeLayer);
        stuck->ExploseOut();
    }
    sceneObject->SetActive(false);
}

void SpinBoard::DoGetShootedWhiteLight() {
    constexpr float kPeak = 0.7f;
    constexpr float kSeconds = TimeConst::SpinBoardWhiteLightDuration;
    const auto setAlpha = Bind(this, &SpinBoard::SetWhiteMaterialAlpha);
    // A second hit during a flash starts again from zero; two live sequences would both write the
    // alpha.
    whiteLightSequence.Kill();
    whiteLightSequence = Tweens::Sequence()
                             .Append(Tweens::Value(0.f, kPeak, kSeconds, setAlpha).SetEase(Ease::InCubic))
                             .Append(Tweens::Value(kPeak, 0.f, kSeconds, setAlpha).SetEase(Ease::OutCubic));
}

void SpinBoard::SetWhiteMaterialAlpha(float alpha) {
    spinBoardWhiteSprite->OwnMaterial().SetColor("_Color", Color::White().WithAlpha(alpha));
}

void SpinBoard::DoShakeSpinBoard() {
    constexpr float kLift = 0.1f;
    constexpr float kUpSeconds = 0.05f;
    constexpr float kDownSeconds = 0.1f;
    // Taken from the stored rest height, not the present one. A hit while the layer is 0.06 up
    // still peaks at 0.1 and comes back to rest, so quick hits cannot make the board creep
    // upwards.
    const float restY = startSpinBoardLayerPosition.y;
    shakeSequence.Kill();
    shakeSequence = Tweens::Sequence()
                        .Append(Tweens::MoveY(*parent, restY + kLift, kUpSeconds).SetEase(Ease::OutCubic))
                        .Append(Tweens::MoveY(*parent, restY, kDownSeconds).SetEase(Ease::InCubic));
}

}  // namespace tarvok
