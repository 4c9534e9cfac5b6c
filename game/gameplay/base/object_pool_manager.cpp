/*
 * Ties each pool's callbacks to its objects' own methods, so the generic pool needs to know
 * nothing of scene instances.
 */
#include "game/gameplay/base/object_pool_manager.h"

namespace tarvok {
namespace {

template <class T>
void InitPool(Owned<SceneObjectBasePool<T>>& pool) {
    pool = Create<SceneObjectBasePool<T>>();
    pool->GetPoolObjectCallBack = BindUnowned([](T& object) { object.OnGetByPool(); });
    pool->RecyclePoolObjectCallBack = BindUnowned([](T& object) { object.OnRecycleByPool(); });
    // Runs before Clear frees the idle objects, since each must still exist to destroy its scene
    // instance.
    pool->PoolClearCallBack = BindUnowned([](const std::vector<T*>& idle) {
        for (T* object : idle) object->Dispose();
    });
}

}  // namespace

void ObjectPoolManager::Init() {
    InitPool(KnifePool);
    InitPool(OnBoardKnifePool);
    InitPool(HitDustEffectPool);
    InitPool(AddPropertyParticleEffectPool);
}

}  // namespace tarvok
