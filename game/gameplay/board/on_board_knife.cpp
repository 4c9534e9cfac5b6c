/*
 * Sets up a pooled knife for the board and throws it off when the board bursts.
 */
#include "game/gameplay/board/on_board_knife.h"

#include "game/lobby/shared/transform_const.h"

namespace tarvok {

void OnBoardKnife::BeforeCreate() {
    templatePath = "Prefab/Knife/OnBoardKnife";
    parent = TransformConst::KnifeLayer;
}

void OnBoardKnife::OnGet() {
    // Pooled knives come back with the state of their last use, so the flag is cleared here and
    // SpinBoard sets it again before SetKnifeSprite reads it.
    isStartKnife = false;
    body->SetKinematic(true);
    // It keeps the scale of a board that burst while still growing in.
    sceneObject->SetLocalScale(Vec3(1));
}

void OnBoardKnife::SetKnifeSprite() {
    ShowSkin(isStartKnife ? LevelDataCtrl::StartOnBoardKnifeID : levelData().CurrentSelectedKnifeID());
}

void OnBoardKnife::ExploseOut() {
    constexpr float kBurstForce = 1000;
    constexpr float kSideForce = 200;
    const Vec2 center = TransformConst::SpinBoardLayer->Position();
    const Vec2 right = platform::Rotated({1, 0}, sceneObject->Rotation());
    // OnGet left the body kinematic, and such a body does not respond to forces, so this comes
    // before the pushes.
    LetFall();
    body->AddForceAtPosition((center - right) * kBurstForce, center);
    body->AddForce(right * kSideForce);
}

}  // namespace tarvok
