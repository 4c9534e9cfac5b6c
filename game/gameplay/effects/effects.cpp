/*
 * Three short effects that clean up after themselves by timer or tween. Dust and prize bursts go
 * back to their pools after a fixed delay, whereas the knife flash is only hidden, to be played
 * again. Each finds its parts once, in AfterCreate, and its play method then resets whatever the
 * last use left behind.
 */
#include "game/gameplay/effects/effects.h"

#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/base/object_pool_manager.h"
#include "game/gameplay/board/board_style.h"
#include "game/lobby/shared/transform_const.h"
#include "platform/render/particles/particle_system.h"

namespace tarvok {
namespace {

using platform::Ease;
using platform::Tweens;

// Must outlast the particles, since going back to the pool ends the effect whether or not they
// have finished.
constexpr float kSecondsOutOfPool = 2;

// Throws rather than returning null, so a template without the part fails when the effect is
// created, not at its first play.
template <class Part>
Part& FirstPartOf(const SceneObject& effect) {
    if (Part* part = effect.FindComponentInChildren<Part>()) return *part;
    throw Error(Format("The effect {0} has no {1}", effect.Name(), platform::TypeName<Part>()));
}

}  // namespace

void HitDustEffect::BeforeCreate() {
    templatePath = "Prefab/Effect/HitDustEffect";
    parent = TransformConst::EffectLayer;
}

void HitDustEffect::AfterCreate() {
    dustMaterial = FirstPartOf<platform::ParticleSystem>(*sceneObject).SharedMaterial();
}

void HitDustEffect::PlayAnimation() {
    // The material is shared, so dust still in the air from an earlier hit takes this colour as
    // well.
    BoardStyle::Tint(*dustMaterial);
    // A timer left from an earlier use would return the object to the pool in the middle of this
    // one.
    delayTween.Kill();
    delayTween = Tweens::DelayedCall(kSecondsOutOfPool, Bind(this, &HitDustEffect::OnAniamtionComplete));
}

void HitDustEffect::OnAniamtionComplete() { ObjectPoolManager::Instance().HitDustEffectPool->RecycleObject(this); }

void KnifeOnKnifeEffect::BeforeCreate() {
    templatePath = "Prefab/Effect/KnifeOnKnifeEffect";
    parent = TransformConst::EffectLayer;
}

void KnifeOnKnifeEffect::AfterCreate() { sprite = FirstPartOf<platform::SpriteRenderer>(*sceneObject); }

void KnifeOnKnifeEffect::PlayAnimation() {
    constexpr float kStepSeconds = 0.05f;
    constexpr float kPeakScale = 0.5f;
    constexpr float kPeakAlpha = 0.5f;
    sceneObject->SetActive(true);
    // Colour and scale are put back because a flash interrupted by the next strike may have
    // stopped at any point.
    sprite->color = KnifeColorConst::transparentWhite;
    sceneObject->SetLocalScale(Vec3(0));
    effectSequence.Kill();
    // The steps run one after another, 0.05 seconds each, so the flash lasts 0.2: it grows to half
    // size, fades in to half alpha, shrinks to nothing and fades out.
    effectSequence = Tweens::Sequence()
                         .Append(Tweens::Scale(*sceneObject, Vec3(kPeakScale), kStepSeconds).SetEase(Ease::OutCubic))
                         .Append(Tweens::Fade(*sprite, kPeakAlpha, kStepSeconds).SetEase(Ease::OutCubic))
                         .Append(Tweens::Scale(*sceneObject, Vec3(0), kStepSeconds).SetEase(Ease::OutCubic))
                         .Append(Tweens::Fade(*sprite, 0, kStepSeconds).SetEase(Ease::OutCubic))
                         .OnComplete(Bind(this, &KnifeOnKnifeEffect::HideEffect));
}

// Ends the sequence and also hides the new object in EffectSystem::Init, where no sequence has
// been made yet, so Kill has to accept an empty tween.
void KnifeOnKnifeEffect::HideEffect() {
    effectSequence.Kill();
    sceneObject->SetActive(false);
}

void AddPropertyParticleEffect::BeforeCreate() {
    templatePath = "Prefab/Effect/AddPropertyParticleEffect";
    parent = TransformConst::EffectLayer;
}

void AddPropertyParticleEffect::AfterCreate() {
    diamondTransform = sceneObject->Child("DiamondSprite");
    cashTransform = sceneObject->Child("CashSprite");
    diamondParticle = sceneObject->Child("DiamondParticle");
    cashParticle = sceneObject->Child("CashParticle");
}

void AddPropertyParticleEffect::Init(LevelType type) {
    // Both sprites stay off for either type; only the matching particles are switched on. A type
    // other than Diamond or Cash would show nothing and still hold the object until the delay
    // ends.
    diamondTransform->SetActive(false);
    cashTransform->SetActive(false);
    diamondParticle->SetActive(type == LevelType::Diamond);
    cashParticle->SetActive(type == LevelType::Cash);
    Tweens::DelayedCall(kSecondsOutOfPool, Bind(this, &AddPropertyParticleEffect::RecycleSelf));
}

void AddPropertyParticleEffect::RecycleSelf() {
    ObjectPoolManager::Instance().AddPropertyParticleEffectPool->RecycleObject(this);
}

}  // namespace tarvok
