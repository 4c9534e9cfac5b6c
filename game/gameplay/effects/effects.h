// What is seen when a knife lands. Their particles start by themselves when the object becomes active.
#pragma once

#include "game/gameplay/base/scene_object_base.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace tarvok {

// Chips in the board's colour. It returns itself to its pool.
class HitDustEffect final : public SceneObjectBase {
public:
    void PlayAnimation();

private:
    void BeforeCreate() override;
    void AfterCreate() override;
    void OnAniamtionComplete();

    std::shared_ptr<platform::Material> dustMaterial;  // Shared by all dust.
    platform::Tween delayTween;
};

// The flash of steel on steel.
class KnifeOnKnifeEffect final : public SceneObjectBase {
public:
    void PlayAnimation();
    void HideEffect();

private:
    void BeforeCreate() override;
    void AfterCreate() override;

    Handle<platform::SpriteRenderer> sprite;
    platform::Tween effectSequence;
};

// The diamonds or notes that a knife knocks out of a prize board. It returns itself to its pool.
class AddPropertyParticleEffect final : public SceneObjectBase {
public:
    void Init(LevelType type);
    void RecycleSelf();

private:
    void BeforeCreate() override;
    void AfterCreate() override;

    Handle<SceneObject> diamondTransform, cashTransform;
    Handle<SceneObject> diamondParticle, cashParticle;
};

}  // namespace tarvok
