/*
 * Answers two gameplay messages with effects. A knife landing on the board takes dust from a pool,
 * and on diamond and cash levels a prize burst too, while a knife striking another replays a
 * single flash object that is kept for the whole game world. Pooled effects return themselves, so
 * nothing here tracks them.
 */
#include "game/gameplay/effects/effect_system.h"

#include "game/app/messages/game_play_msg.h"
#include "game/gameplay/base/object_pool_manager.h"
#include "game/lobby/shared/transform_const.h"

namespace tarvok {

void EffectSystem::Init() {
    // So that the first hit on a prize board has nothing to load.
    ObjectPoolManager::Instance().AddPropertyParticleEffectPool->GetObject().RecycleSelf();
    knifeOnKnifeEffect_ = Create<KnifeOnKnifeEffect>();
    // Kept hidden until the first strike, when PlayAnimation makes it active again.
    knifeOnKnifeEffect_->HideEffect();
}

void EffectSystem::AddListener() {
    ListenGamePlay(GamePlayMsg::KnifeOnSpinBoard, Bind(this, &EffectSystem::OnKnifeOnSpinBoard));
    ListenGamePlay(GamePlayMsg::KnifeOnKnife, Bind(this, &EffectSystem::OnKnifeOnKnife));
}

void EffectSystem::OnKnifeOnSpinBoard() {
    ObjectPoolManager& pools = ObjectPoolManager::Instance();
    HitDustEffect& dust = pools.HitDustEffectPool->GetObject();
    dust.sceneObject->SetPosition(TransformConst::KeySpawnPosition->Position());
    dust.PlayAnimation();

    const LevelType type = levelData().CurrentLevelType();
    if (type == LevelType::Diamond || type == LevelType::Cash)
        pools.AddPropertyParticleEffectPool->GetObject().Init(type);
}

void EffectSystem::OnKnifeOnKnife(const Payload& position) {
    // The message must carry the point of the strike as its payload.
    knifeOnKnifeEffect_->sceneObject->SetPosition(position.AsVec3());
    knifeOnKnifeEffect_->PlayAnimation();
}

}  // namespace tarvok
