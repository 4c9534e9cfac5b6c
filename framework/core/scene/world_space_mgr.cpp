/*
 * Creates the world-space root, marks it to be kept alive and destroys it along with the manager.
 */
#include "framework/core/scene/world_space_mgr.h"

#include "framework/core/app/keep_alive_util.h"

namespace banyox {

void WorldSpaceMgr::Init() {
    AppObjConst::WorldSpaceGo = root_ = SceneObject::Create(AppObjConst::WorldSpaceGoName);
    KeepAliveUtil::SetKeepAlive(*root_);
}

void WorldSpaceMgr::In(SceneObject& object) { object.SetParent(&*root_, /*keepWorldPose=*/false); }

void WorldSpaceMgr::SetWorldMaskActive(bool value) {
    if (worldMask) worldMask->SetActive(value);
}

void WorldSpaceMgr::OnDestroy() {
    BaseComponentMgr::OnDestroy();
    // The root may already be gone, so the handle is tested first.
    if (root_) root_->Destroy();
}

}  // namespace banyox
