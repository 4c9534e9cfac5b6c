// The turning target, with the knives that are stuck in it.
#pragma once

#include <vector>

#include "game/gameplay/base/scene_object_base.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace tarvok {

class OnBoardKnife;

class SpinBoard final : public SceneObjectBase {
public:
    // A knife that arrives nearer than this to a stuck one strikes it.
    static constexpr float kMinKnifeGapDegrees = 9;

    // Degrees from `first` to `second`, counter-clockwise about `axis`, in (-180, 180].
    static float AngleSigned(Vec3 first, Vec3 second, Vec3 axis);

    // Empties the board, places the stage's start knives and grows it in.
    void OnStageStart();
    void SetSpinBoardSprite(const std::shared_ptr<platform::Sprite>& sprite);

    // The point of the rim that faces the hand, as `OnBoardKnife::Angle` counts it.
    float IncomingAngle() const;
    // The gap is not measured across 0/360; there only the colliders keep knives apart.
    bool CanHitKnifeToBoard() const;
    // A thrown knife sticks, having come from that direction. The last one wins the stage.
    void CreateKnifeAtLocalPosition(Vec3 localPosition);
    void CreateKnifeAtAngle(float angle, bool isStartKnife);

    const std::vector<Handle<OnBoardKnife>>& OnBoardKnifes() const { return onBoardKnifes; }

private:
    static constexpr float knifeStayRound = 2;  // From the centre to a stuck knife.

    void BeforeCreate() override;
    void AfterCreate() override;

    float AngleFacing(Vec3 position) const;
    void RecycleAllOnBoardKnifes();
    void CreateStartKnifes();
    OnBoardKnife& CreateOnBoardKnife();
    void ScaleOutSpinBoard();
    void DoGetShootedWhiteLight();
    void SetWhiteMaterialAlpha(float alpha);
    void DoShakeSpinBoard();
    void DoSpinBoardExplosion();

    Handle<platform::SpriteRenderer> spinBoardSprite;
    Handle<platform::SpriteRenderer> spinBoardWhiteSprite;
    platform::Tween whiteLightSequence;
    platform::Tween shakeSequence;
    std::vector<Handle<OnBoardKnife>> onBoardKnifes;  // In the order they were placed.
    Vec3 startSpinBoardLayerPosition{0};
};

}  // namespace tarvok
