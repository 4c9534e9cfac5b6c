// The pools of the world's short-lived objects. What is handed out is active, and what is taken back is not.
#pragma once

#include "framework/core/singleton/singleton.h"
#include "game/gameplay/base/object_pool_base.h"
#include "game/gameplay/board/on_board_knife.h"
#include "game/gameplay/effects/effects.h"
#include "game/gameplay/knife/knife.h"

namespace tarvok {

class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
public:
    // Makes the pools, empty.
    void Init();

    Owned<SceneObjectBasePool<Knife>> KnifePool;
    Owned<SceneObjectBasePool<OnBoardKnife>> OnBoardKnifePool;
    Owned<SceneObjectBasePool<HitDustEffect>> HitDustEffectPool;
    Owned<SceneObjectBasePool<AddPropertyParticleEffect>> AddPropertyParticleEffectPool;
};

}  // namespace tarvok
